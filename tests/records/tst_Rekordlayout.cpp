/*
 * Tests how track records are located, read and stored in Daten::Puffer, without a window. The
 * tests put bytes straight into the buffer, call the reading and storing functions and compare
 * what they return or leave behind. The storing functions take an optional, where std::nullopt
 * stands for a box nobody typed in. Nothing here clears the buffer between tests, so each one has
 * to set the fields it checks.
 */
#include "tst_Rekordlayout.h"

#include "base/Daten.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Rekordlayout;

namespace {

QByteArray bytes(qint64 offset, qint64 laenge)
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer + offset), laenge);
}

// Adds no zero and checks no range: an ending zero has to be part of inhalt, and inhalt has to fit
// its field.
void setzen(qint64 offset, const QByteArray& inhalt)
{
    std::copy(inhalt.cbegin(), inhalt.cend(), Daten::Puffer + offset);
}

} // namespace

void TestRekordlayout::offsets()
{
    // The sum is 8 + 3 * 1192 + 424 + 2 * 76 + 72: head, three blocks, the start of the records,
    // two records, and the time's place within its record.
    QCOMPARE(zeitOffset(4, 3), 4232);       // Alps, position 3
    QCOMPARE(namenOffset(1, 1), 8 + 424);   // the first field of the file
    QCOMPARE(zeitOffset(14, 8) + 3, 17727); // the last byte the editor touches
    QCOMPARE(mindestlaenge(), 17728);
}

void TestRekordlayout::text_data()
{
    QTest::addColumn<bool>("auto_");
    QTest::addColumn<QByteArray>("vorher"); // the whole field
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QString>("boxDanach");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray zwanzig("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("20 Zeichen ohne Null, unberuehrt")
        << false << zwanzig << "ABCDEFGHIJKLMNOPQRST" << false << "ABCDEFGHIJKLMNOPQRST" << zwanzig;
    // One of the 20 bytes is kept for the ending zero, so the x typed in the last place is lost.
    QTest::newRow("20 Zeichen ohne Null, bearbeitet")
        << false << zwanzig << "ABCDEFGHIJKLMNOPQRSx" << true << "ABCDEFGHIJKLMNOPQRS"
        << QByteArray("ABCDEFGHIJKLMNOPQRS\0", 20);
    // The limit of 19 characters holds for a car too, although 50 bytes are looked at here: 20 are
    // written and the 30 behind them stay.
    const QByteArray autoVorher = QByteArray(50, 'x');
    QTest::newRow("Auto mit 30 Zeichen")
        << true << autoVorher << QString(30, u'c') << true << QString(19, u'c')
        << QByteArray(19, 'c') + QByteArray(1, '\0') + QByteArray(30, 'x');
    // Storing writes the text and one zero, no more: Ge takes three bytes with its zero, and rit
    // of the old name stays behind it.
    QTest::newRow("Name gekuerzt") << false << QByteArray("Gerrit\0xxxxxxxxxxxxx", 20) << "Ge"
                                   << true << "Ge" << QByteArray("Ge\0rit\0xxxxxxxxxxxxx", 20);
    // Together with the nine letters this has 29 UTF-16 units but only 19 characters, so nothing
    // is cut.
    const QString emoji = QString::fromUtf8("\U0001F3CE").repeated(10);
    QTest::newRow("zehn Emoji und neun Buchstaben")
        << false << zwanzig << emoji + QStringLiteral("abcdefghi") << true
        << emoji + QStringLiteral("abcdefghi") << QByteArray(10, '?') + "abcdefghi" + '\0';
    QTest::newRow("geleert") << true << autoVorher << "" << true << ""
                             << QByteArray(1, '\0') + QByteArray(49, 'x');
}

void TestRekordlayout::text()
{
    QFETCH(bool, auto_);
    QFETCH(QByteArray, vorher);
    QFETCH(QString, box);
    QFETCH(bool, geaendert);
    QFETCH(QString, boxDanach);
    QFETCH(QByteArray, nachher);

    const qint64 offset = auto_ ? autoOffset(3, 5) : namenOffset(3, 5);
    setzen(offset, vorher);
    // Positions count from 1 but the page's entries from 0, so index 4 is the position 5 used for
    // the offset.
    const Eintrag gelesen = seiteLesen(3)[4];
    if (!geaendert) QCOMPARE(auto_ ? gelesen.autoname : gelesen.name, box);
    // If a text comes back, it replaces the one in the box; if none does, the box keeps what it
    // had.
    box = textSpeichern(geaendert ? std::optional(box) : std::nullopt, offset).value_or(box);
    QCOMPARE(box, boxDanach);
    QCOMPARE(bytes(offset, vorher.size()), nachher);
}

// At 64 counts a second, count 5 is 0.078 seconds, cut to 07. Seven hundredths are 4.48 counts, so
// the shown text alone cannot give back the 5.
void TestRekordlayout::zeit_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QStringList>("boxen");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QByteArray>("nachher");

    // Count 5 shows as 0:00.07, off the grid of the counts a typed time is stored as. Left
    // alone, or typed as it was read, it keeps its bytes, the fourth one too.
    QTest::newRow("unberuehrt bleibt")
        << QByteArray("\x05\x00\x00\x33", 4)
        << QStringList{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("07")} << false
        << QByteArray("\x05\x00\x00\x33", 4);
    QTest::newRow("bearbeitet, wie gelesen")
        << QByteArray("\x05\x00\x00\x33", 4)
        << QStringList{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("07")} << true
        << QByteArray("\x05\x00\x00\x33", 4);
    // Low byte first this is 0x038400 = 230400 counts, exactly 60 minutes and one count more than
    // the boxes can show.
    QTest::newRow("jenseits 59:59.99 unberuehrt")
        << QByteArray("\x00\x84\x03\x7F", 4)
        << QStringList{QStringLiteral("59"), QStringLiteral("59"), QStringLiteral("99")} << false
        << QByteArray("\x00\x84\x03\x7F", 4);
    QTest::newRow("jenseits 59:59.99 bearbeitet, wie gelesen")
        << QByteArray("\x00\x84\x03\x7F", 4)
        << QStringList{QStringLiteral("59"), QStringLiteral("59"), QStringLiteral("99")} << true
        << QByteArray("\x00\x84\x03\x7F", 4);
}

void TestRekordlayout::zeit()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QStringList, boxen);
    QFETCH(bool, geaendert);
    QFETCH(QByteArray, nachher);

    const qint64 offset = zeitOffset(7, 2);
    setzen(offset, vorher);
    const Zeittexte gezeigt = seiteLesen(7)[1].zeit;
    QCOMPARE((QStringList{gezeigt.minuten, gezeigt.sekunden, gezeigt.hundertstel}), boxen);
    zeitSpeichern(geaendert ? std::optional(Zeittexte{boxen[0], boxen[1], boxen[2]}) : std::nullopt,
                  offset);
    QCOMPARE(bytes(offset, 4), nachher);
}

void TestRekordlayout::auszug()
{
    // Dateilaenge holds the index of the last byte, one less than the size, so this describes the
    // shortest file that is accepted.
    Daten::Dateilaenge = qint32(mindestlaenge() - 1);
    setzen(namenOffset(14, 8), QByteArray("Corsa\0", 6));
    // 0x14DD is 5341, and 5341 / 64 = 83.453 seconds, read as 1:23.45.
    setzen(zeitOffset(14, 8), QByteArray("\xDD\x14\x00\x00", 4));
    const QJsonObject felder = TrkAuszug()->felder();
    QCOMPARE(felder[QStringLiteral("kind")].toString(), QStringLiteral("trk"));
    const QJsonArray strecken = felder[QStringLiteral("tracks")].toArray();
    QCOMPARE(strecken.size(), 14);
    const QJsonObject corsica = strecken[13].toObject();
    QCOMPARE(corsica[QStringLiteral("name")].toString(), QStringLiteral("Corsica"));
    const QJsonArray eintraege = corsica[QStringLiteral("records")].toArray();
    QCOMPARE(eintraege.size(), 8);
    const QJsonObject letzter = eintraege[7].toObject();
    QCOMPARE(letzter[QStringLiteral("position")].toInt(), 8);
    QCOMPARE(letzter[QStringLiteral("holder")].toString(), QStringLiteral("Corsa"));
    QCOMPARE(letzter[QStringLiteral("minutes")].toString() + u':' +
                 letzter[QStringLiteral("seconds")].toString() + u'.' +
                 letzter[QStringLiteral("hundredths")].toString(),
             QStringLiteral("1:23.45"));
}

// Two reads are equal exactly when the window would show the same: the fuzz targets rest on it.
void TestRekordlayout::auszugVergleich_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("a name's letter") << namenOffset(3, 2) << false;
    // Ace and its zero take bytes 0 to 3 of the field, so byte 6 lies behind the end of the text.
    QTest::newRow("behind a name's zero") << namenOffset(3, 2) + 6 << true;
    // The filling of x gives this car no zero, so it is read to its full width and the last byte
    // still counts.
    QTest::newRow("a car's last byte read") << autoOffset(14, 8) + AutoBreite - 1 << false;
    QTest::newRow("a time's count") << zeitOffset(1, 1) + 2 << false;
    QTest::newRow("a time's fourth byte") << zeitOffset(1, 1) + 3 << true;
    QTest::newRow("between a car and its time") << zeitOffset(1, 2) - 1 << true;
}

void TestRekordlayout::auszugVergleich()
{
    QFETCH(qint64, offset);
    QFETCH(bool, gleich);
    Daten::Dateilaenge = qint32(mindestlaenge() - 1);
    std::fill(Daten::Puffer, Daten::Puffer + mindestlaenge(), 'x');
    setzen(namenOffset(3, 2), QByteArray("Ace\0", 4));
    const Auszug vorher = TrkAuszug();
    // Two reads of an unchanged buffer must be equal first, or a difference found below would
    // prove nothing.
    QCOMPARE(vorher, TrkAuszug());
    // Flipping a bit is sure to change the byte, x to y for instance, whatever it held before.
    Daten::Puffer[offset] ^= 0x01;
    QCOMPARE(TrkAuszug() == vorher, gleich);
    QVERIFY(!(Auszug(Fehlschlag(QStringLiteral("no"))) == vorher));
}
