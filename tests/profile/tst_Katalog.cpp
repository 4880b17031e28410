/*
 * Checks the built-in car catalogue: one block of records laid end to end, and a table that gives
 * texts, start and end for each of them. One test walks the block by the record length rule and
 * holds each step against the table, so neither can change without the other. The rest pin chosen
 * rows and the order to fixed values, and look closely at the rows that share their texts. The
 * order matters because rows are addressed by number.
 */
#include "tst_Katalog.h"

#include "base/Textfeld.h"
#include "profile/Autoliste.h"
#include "profile/Katalog.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Only changes the pointer type for the reading functions. The pointer is good only while the byte
// array lives and stays unchanged.
const unsigned char* roh(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// Reads a text field of the record that starts at position satz in the block; field offsets count
// from the start of the record.
QString feld(const QByteArray& block, qint64 satz, Autosatz::Feld feld)
{
    return Textfeld::lesen(roh(block), block.size(), satz + feld.offset, feld.breite);
}

// Takes the row number counted from 1, so row 52 is Tabelle[51].
QString langerName(int zeile)
{
    return QString::fromUtf8(Katalog::Tabelle[zeile - 1].langerName);
}

} // namespace

// Walking the block by the record length rule must find exactly the rows of the table.
void TestKatalog::blockEntsprichtTabelle()
{
    const QByteArray block = Katalog::block();
    QCOMPARE(block.size(), Katalog::Blockgroesse);
    // p is the start of the current record. It moves only by measured lengths and never by the
    // table, which makes the comparison below independent.
    qint64 p = 0;
    for (const Katalog::Zeile& zeile : Katalog::Tabelle) {
        // A record that cannot be measured gives -1, which the range check in the next line turns
        // into a failure naming the row.
        const qint64 laenge = Autosatz::laenge(roh(block) + p, block.size() - p).value_or(-1);
        QVERIFY2(laenge >= 2032 && laenge <= 2160, zeile.fahreigenschaften);
        QCOMPARE(zeile.start, p);
        // The end is the last byte of the record and not the one behind it: row 1 starts at 0, is
        // 2064 bytes long and ends at 2063.
        QCOMPARE(zeile.ende, p + laenge - 1);
        QCOMPARE(feld(block, p, Autosatz::LangerName), QString::fromUtf8(zeile.langerName));
        QCOMPARE(feld(block, p, Autosatz::Texturen), QString::fromUtf8(zeile.texturen));
        QCOMPARE(feld(block, p, Autosatz::Fahreigenschaften),
                 QString::fromUtf8(zeile.fahreigenschaften));
        // The table has no short name to compare with, so only its limits are checked: not empty,
        // and at most 24 characters, which leaves a byte of the 25 for the zero.
        const QString kurz = feld(block, p, Autosatz::KurzerName);
        QVERIFY(!kurz.isEmpty() && kurz.size() <= 24);
        const QString lang = QString::fromUtf8(zeile.langerName);
        // Each long name starts with an apostrophe, two digits and one space. The edit dialog
        // splits year and model at that place, so another form would put the cut inside a word.
        QVERIFY2(QRegularExpression(QStringLiteral("^'\\d\\d \\S")).match(lang).hasMatch(),
                 qPrintable(lang));
        QCOMPARE(Katalog::satz(zeile.start, zeile.ende).toByteArray(), block.mid(p, laenge));
        p += laenge;
    }
    // The last record must end where the block ends, so no bytes are left that no row covers.
    QCOMPARE(p, block.size());
}

void TestKatalog::festeZeilen_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("texturen");
    QTest::addColumn<QString>("fahreigenschaften");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ende");
    // The accent must survive as one character: the expected text holds it directly, while the
    // table keeps it as UTF-8.
    const auto coupe = QStringLiteral("'89 911 Carrera 4 Coup\u00e9 (964)");
    QTest::newRow("1") << 1 << "'50 356 1100 Cabriolet"
                       << "356_1"
                       << "356cabrio11" << 0 << 2063;
    // Rows 46 and 47 lie side by side: one ends at 96015 and the next starts at 96016. Fixed
    // numbers catch a block and table that were shifted together, which the walk above would
    // accept.
    QTest::newRow("46") << 46 << "'73 911 Carrera RS 2.7 Coupe"
                        << "F901"
                        << "901carreraRS27" << 93872 << 96015;
    QTest::newRow("47") << 47 << "'73 911 Carrera RS 2.7 Coupe"
                        << "901"
                        << "901carreraRS27" << 96016 << 98111;
    QTest::newRow("51") << 51 << "'78 935/78 Coupe \"Moby Dick\""
                        << "935"
                        << "935race" << 104416 << 106495;
    // Rows 52 and 54 have equal texts and equal lengths of 2128 bytes; only their positions tell
    // them apart here.
    QTest::newRow("52") << 52 << coupe << "964"
                        << "964coupe436" << 106496 << 108623;
    QTest::newRow("54") << 54 << coupe << "964"
                        << "964coupe436" << 110720 << 112847;
    QTest::newRow("61") << 61 << "'97 Boxster"
                        << "FBoxster"
                        << "Boxster25" << 125608 << 127703;
    QTest::newRow("62") << 62 << "'97 Boxster"
                        << "Boxster"
                        << "Boxster25" << 127704 << 129799;
    // From 161704 to 163863 are 2160 bytes, the longest record that the walk above allows.
    QTest::newRow("78") << 78 << "'00 911 Turbo (996)"
                        << "F996"
                        << "996Tcoupe36" << 161704 << 163863;
    // The last row. Its end at 176359 makes the block 176360 bytes long.
    QTest::newRow("84") << 84 << "'97 911 GT2 race version"
                        << "GT2"
                        << "GT2race" << 174280 << 176359;
}

void TestKatalog::festeZeilen()
{
    QFETCH(int, zeile);
    const Katalog::Zeile& z = Katalog::Tabelle[zeile - 1];
    QTEST(QString::fromUtf8(z.langerName), "lang");
    QTEST(QString::fromUtf8(z.texturen), "texturen");
    QTEST(QString::fromUtf8(z.fahreigenschaften), "fahreigenschaften");
    // The positions are 64 bits wide and the columns are int; QTEST needs the same type on both
    // sides.
    QTEST(int(z.start), "start");
    QTEST(int(z.ende), "ende");
}

void TestKatalog::fahreigenschaftenInReihenfolge()
{
    // The full order, one word for each row. Repeated words are meant: several rows share their
    // driving properties, so a set would not show a missing or swapped one.
    const QStringList erwartet =
        QStringLiteral(
            "356cabrio11 356coupe11 356coupe13 356coupe15 356cabrio15 356coupeS15 356cabrioS15 "
            "356cabrioS13 356coupeS13 356AcabrioS13 356AcoupeS13 356Acabrio16 356Acoupe16 "
            "356AcabrioS16 356AcoupeS16 356Aspeed16 356Acabrio13 356Acoupe13 356AspeedS16 "
            "356Aconv16 356AconvS16 356Broad16 356BroadS16 356Bhard16 356BhardS9016 356Bcoupe16 "
            "356BcoupeS9016 356BcoupeS16 356BcabrioS16 356BcabrioS9016 356BhardS16 356BroadS9016 "
            "356BcoupeGS20 901coupe20 901targa20 901coupeS20 901targaS20 550Arace 914coupe17 "
            "901targaS24 901coupe24 914coupe20 914coupe18 944coupe25 944coupeS25 901carreraRS27 "
            "901carreraRS27 944Tcoupe25 930Tcoupe30 930Tcoupe33 935race 964coupe436 944cabrioS230 "
            "964coupe436 964targa436 964cabrio436 964coupe36 964cabrio36 964targa36 944Tcabrio25 "
            "Boxster25 Boxster25 BoxsterS32 965Tcoupe33 965Tcoupe36 993coupe36 993cabrio36 "
            "993coupeS436 993targa36 9936coupe36 9936coupe436 993coupeS36 996cabrio34 996coupe34 "
            "996cabrio434 996coupe434 993Tcoupe36 996Tcoupe36 996Tcoupe36 GT1race 959coupe29 "
            "928coupeGTS54 GT3race GT2race")
            .split(u' ');
    QStringList tabelle;
    for (const Katalog::Zeile& zeile : Katalog::Tabelle)
        tabelle << QString::fromUtf8(zeile.fahreigenschaften);
    QCOMPARE(tabelle, erwartet);
}

// The three pairs are two liveries of one car: both must reach the list.
void TestKatalog::paareUnterscheidenSichNurInTexturen()
{
    // Each number is the first row of a pair of neighbours: 46 and 47, 61 and 62, 78 and 79.
    // Counted from 1, it is also the index of the second row.
    for (int erste : {46, 61, 78}) {
        const Katalog::Zeile& a = Katalog::Tabelle[erste - 1];
        const Katalog::Zeile& b = Katalog::Tabelle[erste];
        QCOMPARE(langerName(erste), langerName(erste + 1));
        QCOMPARE(QString::fromUtf8(a.fahreigenschaften), QString::fromUtf8(b.fahreigenschaften));
        // The first of the pair has the same texture name with an F in front, as in F901 and 901.
        QCOMPARE(QString::fromUtf8(a.texturen), u'F' + QString::fromUtf8(b.texturen));
    }
}

// Rows 52 and 54 carry the same texts over records that differ in six bytes of driving data,
// so the texts alone cannot tell them apart.
void TestKatalog::zeilen52und54()
{
    const Katalog::Zeile& a = Katalog::Tabelle[51];
    const Katalog::Zeile& b = Katalog::Tabelle[53];
    QCOMPARE(langerName(52), langerName(54));
    QCOMPARE(QString::fromUtf8(a.texturen), QString::fromUtf8(b.texturen));
    QCOMPARE(QString::fromUtf8(a.fahreigenschaften), QString::fromUtf8(b.fahreigenschaften));
    const QByteArray satzA = Katalog::satz(a.start, a.ende).toByteArray();
    const QByteArray satzB = Katalog::satz(b.start, b.ende).toByteArray();
    // The sizes must agree first, because the loop uses one index for both records.
    QCOMPARE(satzA.size(), satzB.size());
    QList<int> verschieden;
    for (int i = 0; i < satzA.size(); ++i)
        if (satzA[i] != satzB[i]) verschieden << i;
    QCOMPARE(verschieden.size(), 6);
    // The differing bytes lie behind the last text field and before the first counter, so neither
    // a text nor the record length is affected.
    for (int i : verschieden)
        QVERIFY2(i >= Autosatz::Fahreigenschaften.offset + 50 && i < Autosatz::ZaehlerA,
                 qPrintable(QString::number(i)));
}
