/*
 * Checks the conversion between a stored time and its three texts in both directions, on bytes
 * placed in the shared image buffer at P. The rows show the unit: a little-endian count of 1/64
 * seconds, cut to hundredths when read and rounded to the nearest count when written. Each data
 * function supplies the rows for the test of the same name. A last test pins names and positions
 * of the track list.
 */
#include "tst_Rennzeit.h"

#include "base/Daten.h"
#include "game/Rennzeit.h"
#include "game/Streckenliste.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Not zero, so that a conversion ignoring its position argument would miss the bytes.
constexpr qint64 P = 100;

void bytesSetzen(const QByteArray& bytes)
{
    std::copy(bytes.cbegin(), bytes.cend(), Daten::Puffer + P);
}
} // namespace

void TestRennzeit::lesen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("anzeige");
    // The length is given because the one-argument constructor would stop at the first zero byte.
    QTest::newRow("null") << QByteArray("\x00\x00\x00\x00", 4) << "0:00.00";
    QTest::newRow("ein Zaehler") << QByteArray("\x01\x00\x00\x00", 4) << "0:00.01";
    QTest::newRow("16") << QByteArray("\x10\x00\x00\x00", 4) << "0:00.25";
    QTest::newRow("64") << QByteArray("\x40\x00\x00\x00", 4) << "0:01.00";
    // 7 / 64 is 0.109 seconds: the hundredths are cut, not rounded up to 11.
    QTest::newRow("7") << QByteArray("\x07\x00\x00\x00", 4) << "0:00.10";
    // 0x14DD is 5341, and 5341 / 64 is 83.453 seconds, so 1:23.45.
    QTest::newRow("1:23.45") << QByteArray("\xDD\x14\x00\x00", 4) << "1:23.45";
    QTest::newRow("groesster geschriebener") << QByteArray("\xFF\x83\x03\x00", 4) << "59:59.98";
    // 230400 is 3600 * 64, a full hour, which two-digit minutes below 60 cannot show; from here on
    // the display stays at its maximum.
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
    // 83.45 * 64 is 5340.8, rounded to 5341 or 0x14DD; cutting would give 5340.
    QTest::newRow("1/23/45") << QStringList{u"1"_s, u"23"_s, u"45"_s}
                             << QStringList{u"1"_s, u"23"_s, u"45"_s}
                             << QByteArray("\xDD\x14\x00\x00", 4);
    QTest::newRow("0/01/00") << QStringList{u"0"_s, u"01"_s, u"00"_s}
                             << QStringList{u"0"_s, u"01"_s, u"00"_s}
                             << QByteArray("\x40\x00\x00\x00", 4);
    QTest::newRow("1/00/00") << QStringList{u"1"_s, u"00"_s, u"00"_s}
                             << QStringList{u"1"_s, u"00"_s, u"00"_s}
                             << QByteArray("\x00\x0F\x00\x00", 4);
    // 0.02 * 64 is 1.28, so one count is stored, and lesen shows one count as 01: a written time
    // need not read back with the same hundredths.
    QTest::newRow("0/00/02") << QStringList{u"0"_s, u"00"_s, u"02"_s}
                             << QStringList{u"0"_s, u"00"_s, u"02"_s}
                             << QByteArray("\x01\x00\x00\x00", 4);
    QTest::newRow("0/00/05") << QStringList{u"0"_s, u"00"_s, u"05"_s}
                             << QStringList{u"0"_s, u"00"_s, u"05"_s}
                             << QByteArray("\x03\x00\x00\x00", 4);
    QTest::newRow("2/05/07") << QStringList{u"2"_s, u"05"_s, u"07"_s}
                             << QStringList{u"2"_s, u"05"_s, u"07"_s}
                             << QByteArray("\x44\x1F\x00\x00", 4);
    QTest::newRow("59/59/99") << QStringList{u"59"_s, u"59"_s, u"99"_s}
                              << QStringList{u"59"_s, u"59"_s, u"99"_s}
                              << QByteArray("\xFF\x83\x03\x00", 4);
    QTest::newRow("leere Minuten")
        << QStringList{u""_s, u"30"_s, u"00"_s} << QStringList{u"00"_s, u"30"_s, u"00"_s}
        << QByteArray("\x80\x07\x00\x00", 4);
    // A value past its range turns into 00 in its box as well as in the bytes.
    QTest::newRow("ausser Bereich")
        << QStringList{u"60"_s, u"75"_s, u"100"_s} << QStringList{u"00"_s, u"00"_s, u"00"_s}
        << QByteArray("\x00\x00\x00\x00", 4);
    // Negative parts are kept and summed: 60 - 30 is 30 seconds, 1920 counts or 0x0780. Only a
    // negative total, as in the next row, is stored as zero.
    QTest::newRow("negative Sekunden")
        << QStringList{u"1"_s, u"-30"_s, u"0"_s} << QStringList{u"1"_s, u"-30"_s, u"0"_s}
        << QByteArray("\x80\x07\x00\x00", 4);
    QTest::newRow("negativ gesamt")
        << QStringList{u"-1"_s, u"0"_s, u"0"_s} << QStringList{u"-1"_s, u"0"_s, u"0"_s}
        << QByteArray("\x00\x00\x00\x00", 4);
    // 4.5 becomes 4 and 5.5 becomes 6, so the total is 304.06 seconds; times 64 that rounds to
    // 19460 or 0x4C04.
    QTest::newRow("Blanks, halbe zur geraden")
        << QStringList{u" 5 "_s, u"4.5"_s, u"5.5"_s} << QStringList{u" 5 "_s, u"4.5"_s, u"5.5"_s}
        << QByteArray("\x04\x4C\x00\x00", 4);
    QTest::newRow("Buchstaben") << QStringList{u"x"_s, u"1"_s, u"0"_s}
                                << QStringList{u"00"_s, u"1"_s, u"0"_s}
                                << QByteArray("\x40\x00\x00\x00", 4);
}

void TestRennzeit::schreiben()
{
    QFETCH(QStringList, eingabe);
    QFETCH(QStringList, boxen);
    QFETCH(QByteArray, bytes);
    // Old bytes that differ from the expected ones in each row, so that a byte left unwritten
    // shows, the fourth included.
    bytesSetzen(QByteArray("\x11\x22\x33\x44", 4));
    Zeit_schreiben(eingabe[0], eingabe[1], eingabe[2], P);
    // Zeit_schreiben corrects the texts it is given in place, so the inputs themselves are
    // compared.
    QCOMPARE(eingabe, boxen);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Daten::Puffer + P), 4), bytes);
}

void TestRennzeit::streckenliste()
{
    const auto& liste = Streckenliste();
    QCOMPARE(liste[0].name, QString::fromUtf8("C\u00F4te d\u00B4Azur"));
    QCOMPARE(liste[2].name, QString::fromUtf8("Pyr\u00E9n\u00E9es"));
    // The blocks do not follow the list order: with a head of 8 bytes and blocks of 1192, entry 4
    // lies in block 3 and entry 13 in block 12, while entry 14 lies in block 14.
    QCOMPARE(trkBlockOffset(4), 3584);
    QCOMPARE(trkBlockOffset(13), 14312);
    QCOMPARE(trkBlockOffset(14), 16696);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(liste[i].rplPosition, i);
}
