/*
 * Checks reading floats from the shared image, writing them back, and the record built from it.
 * The checks load bytes into the global image or set them there directly, call the code under test
 * and then look at the result, the image and the global error state. Because image and error state
 * outlive a test function, each check sets up the bytes it relies on, and the error is cleared
 * before every function and row.
 */
#include "tst_SimDatei.h"

#include "Simbild.h"
#include "Testumgebung.h"
#include "base/Daten.h"
#include "driving/Sim.h"
#include "driving/SimDatei.h"
#include "driving/Umwandeln.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

using namespace Daten;

void TestSimDatei::init()
{
    // Without this, an error provoked in one function would fail a later check that expects none.
    Err.loeschen();
}

void TestSimDatei::single_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("wert");
    // The bytes are little-endian: 0000803f is the pattern 0x3f800000, which is 1.0.
    QTest::newRow("eins") << QByteArray::fromHex("0000803f") << 1.0f;
    QTest::newRow("null") << QByteArray::fromHex("00000000") << 0.0f;
    QTest::newRow("minus anderthalb") << QByteArray::fromHex("0000c0bf") << -1.5f;
    QTest::newRow("zweieinhalb") << QByteArray::fromHex("00002040") << 2.5f;
    // The pattern is 0x7fa00001, a NaN with extra fraction bits set. The NAN in the second column
    // only selects the bitwise comparison; its own payload is not used.
    QTest::newRow("keine Zahl mit Nutzlast") << QByteArray::fromHex("0100a07f") << NAN;
}

// Reading and writing back keeps the bit pattern; writing touches only the four bytes.
void TestSimDatei::single()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, wert);
    // The odd offset shows that the float needs no alignment. It covers bytes 1001 to 1004, which
    // leaves filler on both sides to reveal a stray write.
    const qint32 offset = 1001;
    Testumgebung::bildLaden(QByteArray(1010, char(0x5a)).replace(offset, 4, bytes));

    const auto gelesen = BytesZuSingle(offset);
    QVERIFY(gelesen);
    // Comparing values cannot tell one NaN from another, so a lost payload would go unnoticed; the
    // bits are compared instead.
    if (std::isnan(wert))
        QCOMPARE(std::bit_cast<quint32>(*gelesen), Simbild::musterAn(bytes, 0));
    else
        QCOMPARE(*gelesen, wert);

    // A fresh filler image removes the bytes just read, so the comparison can only succeed if the
    // write put them there.
    Testumgebung::bildLaden(QByteArray(1010, char(0x5a)));
    QVERIFY(SingleZuBytes(*gelesen, offset));
    QCOMPARE(Testumgebung::bildAuslesen(1010),
             QByteArray(1010, char(0x5a)).replace(offset, 4, bytes));
    QVERIFY(!Err.gesetzt());
}

void TestSimDatei::ausserhalbDesBilds()
{
    // The last offset at which four bytes fit; one further would need the byte at PufferGroesse,
    // which is past the end.
    const qint32 letzte = qint32(PufferGroesse - 4);
    Puffer[PufferGroesse - 1] = 0x11;
    QVERIFY(BytesZuSingle(letzte));
    QVERIFY(!Err.gesetzt());
    // One too far, negative, and the largest value, where adding 4 in qint32 would overflow
    // instead of exceeding the limit.
    for (qint32 offset : {letzte + 1, qint32(-1), std::numeric_limits<qint32>::max()}) {
        Err.loeschen();
        QVERIFY(!BytesZuSingle(offset));
        QVERIFY(Err.gesetzt());
        Err.loeschen();
        QVERIFY(!SingleZuBytes(1.0f, offset));
        QVERIFY(Err.gesetzt());
    }
    // The marker must survive: a refused write at letzte + 1 may not store even the three bytes
    // that would still fit.
    QCOMPARE(Puffer[PufferGroesse - 1], 0x11);
}

void TestSimDatei::brauchbar_data()
{
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("byte50");
    QTest::addColumn<int>("byte80");
    QTest::addColumn<bool>("brauchbar");
    QTest::newRow("zehn Gaenge") << 304 << 0 << 10 << true;
    QTest::newRow("elf Gaenge") << 304 << 0 << 11 << false;
    QTest::newRow("keine Gaenge") << 304 << 0 << 0 << true;
    QTest::newRow("Byte 50 gesetzt") << 304 << 1 << 4 << false;
    // Past its end the image still holds an earlier file, which must not pass for this one.
    QTest::newRow("ein Byte zu kurz") << 303 << 0 << 4 << false;
}

void TestSimDatei::brauchbar()
{
    QFETCH(int, laenge);
    QFETCH(int, byte50);
    QFETCH(int, byte80);
    QFETCH(bool, brauchbar);
    Testumgebung::bildLaden(Simbild::datei());
    QByteArray bild = Simbild::datei().left(laenge);
    bild[50] = char(byte50);
    bild[80] = char(byte80);
    Testumgebung::bildLaden(bild);
    const Ergebnis<> geprueft = SimDatei::pruefen();
    QCOMPARE(bool(geprueft), brauchbar);
    const Auszug auszug = SimAuszug();
    QCOMPARE(bool(auszug), brauchbar);
    // Both ways in must refuse with the same message.
    if (!brauchbar) QCOMPARE(auszug.error(), geprueft.error());
}

void TestSimDatei::auszug()
{
    QByteArray bild = Simbild::datei();
    const float neunStellen = 1.23456791f; // needs nine digits to come back
    Simbild::single(bild, 104, neunStellen);
    // JSON has no number for NaN or infinity, so these two values must arrive as null in the
    // steering and tireMass fields below.
    Simbild::muster(bild, 292, 0x7fc00001u);
    Simbild::single(bild, 284, INFINITY);
    Testumgebung::bildLaden(bild);

    // Through the printed text, as a reader of the dump gets it.
    const QJsonObject f =
        QJsonDocument::fromJson(QJsonDocument(SimAuszug()->felder()).toJson()).object();
    QCOMPARE(f.value(u"kind"_s).toString(), u"sim"_s);
    QCOMPARE(f.value(u"gears"_s).toInt(), 4);
    QCOMPARE(f.value(u"reverse"_s).toDouble(), 0.5);
    QCOMPARE(f.value(u"neutral"_s).toDouble(), 1.5);
    QCOMPARE(std::bit_cast<quint32>(float(f.value(u"gear1"_s).toDouble())),
             std::bit_cast<quint32>(neunStellen));
    // The file has 4 gears, yet gear6 is expected too: the gear count does not shorten the record.
    QCOMPARE(f.value(u"gear6"_s).toDouble(), 7.5);
    QCOMPARE(f.value(u"maxRpm"_s).toDouble(), 7200.0);
    const QJsonArray kurve = f.value(u"acceleration"_s).toArray();
    QCOMPARE(kurve.size(), 22);
    QCOMPARE(kurve.at(0).toDouble(), 100.0);
    // The 22 points rise by 50 from 100, so the last is 100 + 21 * 50 = 1150.
    QCOMPARE(kurve.at(21).toDouble(), 1150.0);
    QCOMPARE(f.value(u"mass"_s).toDouble(), 1250.0);
    QVERIFY(f.value(u"steering"_s).isNull());
    QVERIFY(f.value(u"tireMass"_s).isNull());
    QCOMPARE(f.value(u"tiltBraking"_s).toDouble(), 0.125);
    QCOMPARE(f.value(u"tiltCurve"_s).toDouble(), 0.25);
    // The total makes a field added to the record fail here until it is accounted for.
    QCOMPARE(f.size(), 17);
}
