/*
 * Checks how race times are stored and shown. The low three bytes hold a little-endian count of
 * 64ths of a second, shown as minutes, seconds and hundredths, cut off and capped at 59:59.99; the
 * fourth byte does not affect the reading. The tests put four bytes into the shared buffer
 * Daten::Puffer, call Zeit_lesen or Zeit_schreiben on that place and compare texts or bytes. What
 * is stored beforehand matters: parts equal in number to those shown leave all four bytes alone,
 * while any other time is written with a fourth byte of 0.
 */
#include "tst_Rennzeit.h"

#include "base/Daten.h"
#include "game/Rennzeit.h"
#include "game/Streckenliste.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Offset in Daten::Puffer of the four bytes that the tests set, read and write.
constexpr qint64 P = 100;

void bytesSetzen(const QByteArray& bytes)
{
    std::copy(bytes.cbegin(), bytes.cend(), Daten::Puffer + P);
}

QByteArray bytesBeiP()
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer + P), 4);
}

QByteArray zaehlerbytes(qint64 zaehler, char viertes = 0)
{
    QByteArray b(4, viertes);
    // Lowest byte first: 8721 is 0x2211 and becomes 11 22 00. The shift binds tighter than the &,
    // so each byte is shifted down and then masked.
    for (int i = 0; i < 3; ++i)
        b[i] = char(zaehler >> 8 * i & 0xFF);
    return b;
}

// The display of a count, worked out here on its own: 100/64 hundredths a count, cut off.
qint64 anzeige(qint64 zaehler)
{
    return std::min<qint64>(zaehler * 100 / 64, 359999);
}

QString alsText(qint64 t)
{
    // A minute is 6000 hundredths: 8345 becomes 1:23.45.
    return QString::asprintf("%lld:%02lld.%02lld", t / 6000, t % 6000 / 100, t % 100);
}

// Stores the typed hundredths over a count that reads differently and gives the stored count.
qint64 getippt(qint64 t, qint64 vorher)
{
    // If vorher read the same as t, nothing would be written and vorher would come back. A count
    // 100 higher is enough, being more than a second and a half later.
    bytesSetzen(zaehlerbytes(vorher, 0x33));
    QString m = QString::number(t / 6000);
    QString s = QString::number(t % 6000 / 100);
    QString h = QString::number(t % 100);
    Zeit_schreiben(m, s, h, P);
    const QByteArray b = bytesBeiP();
    // Without quint8 a byte from 0x80 up could be negative as a char and set all the higher bits.
    // The fourth byte is left out.
    return quint8(b[0]) | quint8(b[1]) << 8 | quint8(b[2]) << 16;
}
} // namespace

void TestRennzeit::lesen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("null") << QByteArray("\x00\x00\x00\x00", 4) << "0:00.00";
    QTest::newRow("ein Zaehler") << QByteArray("\x01\x00\x00\x00", 4) << "0:00.01";
    QTest::newRow("16") << QByteArray("\x10\x00\x00\x00", 4) << "0:00.25";
    QTest::newRow("64") << QByteArray("\x40\x00\x00\x00", 4) << "0:01.00";
    // 7 counts are 10.9 hundredths: cut off to 10, not rounded to 11.
    QTest::newRow("7") << QByteArray("\x07\x00\x00\x00", 4) << "0:00.10";
    QTest::newRow("1:23.45") << QByteArray("\xDD\x14\x00\x00", 4) << "1:23.45";
    // 230399 counts are 359998.4 hundredths, so 59:59.98. The next count would already be a full
    // hour, which is why 59:59.99 appears only through the cap.
    QTest::newRow("groesster geschriebener") << QByteArray("\xFF\x83\x03\x00", 4) << "59:59.98";
    QTest::newRow("230400 gekappt") << QByteArray("\x00\x84\x03\x00", 4) << "59:59.99";
    QTest::newRow("FF FF FF") << QByteArray("\xFF\xFF\xFF\x00", 4) << "59:59.99";
    QTest::newRow("viertes Byte egal") << QByteArray("\x40\x00\x00\x7F", 4) << "0:01.00";
}

void TestRennzeit::lesen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, anzeige);
    bytesSetzen(bytes);
    const Zeittexte t = Zeit_lesen(P);
    QCOMPARE(t.minuten + u':' + t.sekunden + u'.' + t.hundertstel, anzeige);
}

void TestRennzeit::schreiben_data()
{
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QStringList>("boxen");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("vorher");
    // Over a stored 2:16.26 (count 8721, fourth byte set), unless a row says otherwise.
    const QByteArray sonst("\x11\x22\x00\x44", 4);
    QTest::newRow("1/23/45") << QStringList{u"1"_s, u"23"_s, u"45"_s}
                             << QStringList{u"1"_s, u"23"_s, u"45"_s}
                             << QByteArray("\xDD\x14\x00\x00", 4) << sonst;
    QTest::newRow("0/01/00") << QStringList{u"0"_s, u"01"_s, u"00"_s}
                             << QStringList{u"0"_s, u"01"_s, u"00"_s}
                             << QByteArray("\x40\x00\x00\x00", 4) << sonst;
    QTest::newRow("1/00/00") << QStringList{u"1"_s, u"00"_s, u"00"_s}
                             << QStringList{u"1"_s, u"00"_s, u"00"_s}
                             << QByteArray("\x00\x0F\x00\x00", 4) << sonst;
    // No count reads 0:00.02: 1 reads .01 and 2 reads .03. Both are equally near, and the lower
    // one is expected.
    QTest::newRow("0/00/02") << QStringList{u"0"_s, u"00"_s, u"02"_s}
                             << QStringList{u"0"_s, u"00"_s, u"02"_s}
                             << QByteArray("\x01\x00\x00\x00", 4) << sonst;
    QTest::newRow("0/00/05") << QStringList{u"0"_s, u"00"_s, u"05"_s}
                             << QStringList{u"0"_s, u"00"_s, u"05"_s}
                             << QByteArray("\x03\x00\x00\x00", 4) << sonst;
    // 12507 * 64 / 100 is 8004.48, but count 8004 reads 2:05.06. Only 8005 reads back as typed, so
    // rounding to the nearest count is not enough.
    QTest::newRow("2/05/07 liest sich zurueck")
        << QStringList{u"2"_s, u"05"_s, u"07"_s} << QStringList{u"2"_s, u"05"_s, u"07"_s}
        << QByteArray("\x45\x1F\x00\x00", 4) << sonst;
    QTest::newRow("1/07/60 liest sich zurueck")
        << QStringList{u"1"_s, u"07"_s, u"60"_s} << QStringList{u"1"_s, u"07"_s, u"60"_s}
        << QByteArray("\xE7\x10\x00\x00", 4) << sonst;
    QTest::newRow("1/02/02 naechster Zaehler")
        << QStringList{u"1"_s, u"02"_s, u"02"_s} << QStringList{u"1"_s, u"02"_s, u"02"_s}
        << QByteArray("\x81\x0F\x00\x00", 4) << sonst;
    // Count 230400 would read 59:59.99 through the cap, yet 230399 is expected, although it reads
    // 59:59.98.
    QTest::newRow("59/59/99") << QStringList{u"59"_s, u"59"_s, u"99"_s}
                              << QStringList{u"59"_s, u"59"_s, u"99"_s}
                              << QByteArray("\xFF\x83\x03\x00", 4) << sonst;
    QTest::newRow("leere Minuten")
        << QStringList{u""_s, u"30"_s, u"00"_s} << QStringList{u"00"_s, u"30"_s, u"00"_s}
        << QByteArray("\x80\x07\x00\x00", 4) << sonst;
    // Each part is judged by itself: 60 minutes, 75 seconds and 100 hundredths are all too large,
    // and each box turns to 00.
    QTest::newRow("ausser Bereich")
        << QStringList{u"60"_s, u"75"_s, u"100"_s} << QStringList{u"00"_s, u"00"_s, u"00"_s}
        << QByteArray("\x00\x00\x00\x00", 4) << sonst;
    // A negative part is kept and counted: one minute less 30 seconds is 30 seconds, count 1920 or
    // 0x0780.
    QTest::newRow("negative Sekunden")
        << QStringList{u"1"_s, u"-30"_s, u"0"_s} << QStringList{u"1"_s, u"-30"_s, u"0"_s}
        << QByteArray("\x80\x07\x00\x00", 4) << sonst;
    // A total below zero is stored as 0, while the boxes keep what was typed.
    QTest::newRow("negativ gesamt")
        << QStringList{u"-1"_s, u"0"_s, u"0"_s} << QStringList{u"-1"_s, u"0"_s, u"0"_s}
        << QByteArray("\x00\x00\x00\x00", 4) << sonst;
    // Halves go to the even number: 4.5 becomes 4 and 5.5 becomes 6, so 5:04.06 is stored, count
    // 19460 or 0x4C04.
    QTest::newRow("Blanks, halbe zur geraden")
        << QStringList{u" 5 "_s, u"4.5"_s, u"5.5"_s} << QStringList{u" 5 "_s, u"4.5"_s, u"5.5"_s}
        << QByteArray("\x04\x4C\x00\x00", 4) << sonst;
    QTest::newRow("Buchstaben") << QStringList{u"x"_s, u"1"_s, u"0"_s}
                                << QStringList{u"00"_s, u"1"_s, u"0"_s}
                                << QByteArray("\x40\x00\x00\x00", 4) << sonst;
    QTest::newRow("wie gelesen: nichts geschrieben")
        << QStringList{u"2"_s, u"16"_s, u"26"_s} << QStringList{u"2"_s, u"16"_s, u"26"_s} << sonst
        << sonst;
    QTest::newRow("wie gelesen, andere Schreibweise")
        << QStringList{u" 02"_s, u"16"_s, u"26"_s} << QStringList{u" 02"_s, u"16"_s, u"26"_s}
        << sonst << sonst;
    // A count far above the cap reads 59:59.99; typing just that must not replace it with 230399.
    QTest::newRow("wie gelesen ueber 59:59.99")
        << QStringList{u"59"_s, u"59"_s, u"99"_s} << QStringList{u"59"_s, u"59"_s, u"99"_s}
        << QByteArray("\xFF\xFF\xFF\x7F", 4) << QByteArray("\xFF\xFF\xFF\x7F", 4);
    // 3 minutes less 44 seconds is again 2:16.26, but the parts differ from those shown, so the
    // time is written: same count, fourth byte cleared.
    QTest::newRow("gleiche Zeit aus anderen Teilen")
        << QStringList{u"3"_s, u"-44"_s, u"26"_s} << QStringList{u"3"_s, u"-44"_s, u"26"_s}
        << QByteArray("\x11\x22\x00\x00", 4) << sonst;
}

void TestRennzeit::schreiben()
{
    QFETCH(QStringList, eingabe);
    QFETCH(QStringList, boxen);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, vorher);
    bytesSetzen(vorher);
    Zeit_schreiben(eingabe[0], eingabe[1], eingabe[2], P);
    // Zeit_schreiben changes the texts it is given, so eingabe now holds what the boxes show
    // afterwards.
    QCOMPARE(eingabe, boxen);
    QCOMPARE(bytesBeiP(), bytes);
}

// One row a second of counts; together they cover every count from 0 to 6400.
void TestRennzeit::jederZaehler_data()
{
    QTest::addColumn<qint64>("von");
    QTest::addColumn<qint64>("bis");
    // The last row starts at 6400 and holds that count alone, hence the std::min.
    for (qint64 von = 0; von <= 6400; von += 64)
        QTest::addRow("Zaehler %lld-%lld", von, std::min<qint64>(von + 63, 6400))
            << von << std::min<qint64>(von + 63, 6400);
}

void TestRennzeit::jederZaehler()
{
    QFETCH(qint64, von);
    QFETCH(qint64, bis);
    for (qint64 zaehler = von; zaehler <= bis; ++zaehler) {
        // Shown as its reading; the shown texts written back leave every byte, the fourth too.
        const QByteArray gespeichert = zaehlerbytes(zaehler, 0x5A);
        bytesSetzen(gespeichert);
        Zeittexte t = Zeit_lesen(P);
        QCOMPARE(t.minuten + u':' + t.sekunden + u'.' + t.hundertstel, alsText(anzeige(zaehler)));
        Zeit_schreiben(t.minuten, t.sekunden, t.hundertstel, P);
        QCOMPARE(bytesBeiP(), gespeichert);
        // Typed over another time, the time it shows brings back exactly this count.
        QCOMPARE(getippt(anzeige(zaehler), zaehler + 100), zaehler);
    }
    // Every typed time of these counts' span is stored as a count whose reading is nearest,
    // and as one that reads back as typed whenever such a count exists.
    for (qint64 t = anzeige(von); t <= anzeige(bis); ++t) {
        // Count 7000 reads 1:49.37, beyond the 1:40.00 of count 6400, so no time typed here equals
        // the stored one and each is really written.
        const qint64 zaehler = getippt(t, 7000);
        qint64 naechste = std::numeric_limits<qint64>::max();
        // Neighbouring counts read one or two hundredths apart, so three counts to either side are
        // enough to contain the nearest reading.
        for (qint64 k = std::max<qint64>(0, t * 64 / 100 - 3); k <= t * 64 / 100 + 3; ++k)
            naechste = std::min(naechste, std::abs(anzeige(k) - t));
        QVERIFY2(std::abs(anzeige(zaehler) - t) == naechste, qPrintable(alsText(t)));
    }
}

void TestRennzeit::streckenliste()
{
    const auto& liste = Streckenliste();
    QCOMPARE(liste[0].name, QString::fromUtf8("C\u00F4te d\u00B4Azur"));
    QCOMPARE(liste[2].name, QString::fromUtf8("Pyr\u00E9n\u00E9es"));
    // With 8 bytes in front and 1192 a block, index 4 lies in block 3 and 13 in block 12, counted
    // from 0, but 14 in block 14: the blocks do not follow the list's order.
    QCOMPARE(trkBlockOffset(4), 3584);
    QCOMPARE(trkBlockOffset(13), 14312);
    QCOMPARE(trkBlockOffset(14), 16696);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(liste[i].rplPosition, i);
}
