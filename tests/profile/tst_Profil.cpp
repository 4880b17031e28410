/*
 * Checks how a profile is read from the shared image in Daten, rebuilt with other cars, money or
 * name, and how typed names and money are turned into valid values. Most tests build a file with
 * Profilbau, load it into the image, run a step of Profil on it and compare the whole image with a
 * second built file, so a byte moved by mistake shows. Reading fills one car table and gives the
 * positions that a rebuild needs; a rebuild gives new positions, which must replace the old ones
 * before the next. Damaged files must be refused and leave the image as it was.
 */
#include "tst_Profil.h"

#include "Profilbau.h"
#include "Testumgebung.h"
#include "base/Daten.h"
#include "profile/Autotabelle.h"
#include "profile/Profil.h"

#include <QTest>

namespace {

// The car table the tests read into, as a profile window holds one.
Autotabelle& autos()
{
    // One table for all tests, created on first use. It keeps its cars from one test to the next,
    // so each read has to empty it first.
    static Autotabelle tabelle;
    return tabelle;
}

// Reads the profile in the image into the table, as the window does.
Ergebnis<Profil::Befund> tabelleLesen()
{
    // Emptied before reading, so a profile that is refused leaves no cars of the one before.
    autos().leeren();
    Ergebnis<Profil::Befund> befund = Profil::lesen();
    if (befund)
        for (const AutoDaten& eintrag : befund->autos)
            if (!autos().anhaengen(eintrag)) return Fehlschlag(QStringLiteral("the table is full"));
    return befund;
}

// Reads a profile from the image as the window does; the positions it finds.
Profil::Lage lesen(const QByteArray& datei)
{
    Testumgebung::bildLaden(datei);
    const Ergebnis<Profil::Befund> befund = tabelleLesen();
    // A failed read gives an empty Lage, which does not count as complete and with which a rebuild
    // is refused.
    return befund ? befund->lage : Profil::Lage{};
}

// Rebuilds as the window does, which keeps the new positions.
bool neuAufbauen(Profil::Lage& lage, const QList<bool>& angekreuzt, std::optional<quint32> geld,
                 int bild, const std::optional<QString>& name)
{
    // Money and name without a value mean that the stored bytes are to stay.
    const Ergebnis<Profil::Lage> neu =
        Profil::neuAufbauen(autos(), lage, angekreuzt, geld, bild, name);
    // The positions are replaced only on success. After a failure the old ones still fit the
    // image, which has not changed.
    if (neu) lage = *neu;
    return bool(neu);
}

QByteArray bild()
{
    // Dateilaenge is the index of the last byte, so the image holds one byte more.
    return Testumgebung::bildAuslesen(Daten::Dateilaenge + 1);
}

QByteArray nullen(int n)
{
    return QByteArray(n, '\0');
}

// Takes int because values such as 194 do not fit a signed char and would be refused inside
// braces.
QByteArray bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b += char(w);
    return b;
}

} // namespace

void TestProfil::fortschritt_data()
{
    QTest::addColumn<QList<int>>("gesetzt"); // missions whose flag is not 0
    QTest::addColumn<int>("erwartet");
    QList<int> alle;
    for (int m = 1; m <= 34; ++m)
        alle << m;
    QTest::newRow("first flag 0") << QList<int>{2, 3, 4} << 0;
    QTest::newRow("all 34 set") << alle << 34;
    // Progress is the number of flags set without a gap from mission 1 on. With 1, 2 and 3 set and
    // 4 missing it is 3, whatever comes later.
    QTest::newRow("0 after set flags") << QList<int>{1, 2, 3, 5, 6, 34} << 3;
}

void TestProfil::fortschritt()
{
    QFETCH(QList<int>, gesetzt);
    QFETCH(int, erwartet);
    QByteArray datei = Profilbau::profil({});
    // A mission block is 240 bytes long and the first flag is at 245, so mission 34 has its flag
    // at 245 + 33 * 240 = 8165. 0x80 is negative as a signed char and must still count as set.
    for (int m : gesetzt)
        datei[245 + 240 * (m - 1)] = char(0x80);
    Testumgebung::bildLaden(datei);
    QCOMPARE(Profil::fortschrittLesen(), erwartet);
}

void TestProfil::missionenSchreiben_data()
{
    QTest::addColumn<int>("fortschritt");
    QTest::addColumn<QByteArray>("mission1");
    QTest::addColumn<QByteArray>("mission7");
    QTest::addColumn<QByteArray>("mission34");
    // The three values lie inside mission blocks, each 20 bytes behind the flag: 2905 = 245 + 11 *
    // 240 + 20 is in the block of mission 12, the others are in those of missions 22 and 33.
    QTest::addColumn<QByteArray>("werte"); // at 2905, 5305 and 7945
    QTest::newRow("none completed") << 0 << nullen(5) << nullen(7) << nullen(5)
                                    << bytes({119, 12, 0, 0, 14, 13, 0, 0, 167, 13, 0, 0});
    // Mission 7 is compared over seven bytes because its entry is longer than those of missions 1
    // and 34.
    QTest::newRow("all completed")
        << 34 << bytes({1, 0, 30, 6, 0}) << bytes({1, 0, 108, 11, 0, 0, 1})
        << bytes({1, 0, 148, 50, 7}) << QByteArray(12, char(255));
}

// Every row of the completion table, as the game expects it; written with all 34 completed.
void TestProfil::abschlusstabelle()
{
    const QList<QByteArray> zeilen = {
        bytes({1, 0, 30, 6, 0}),         bytes({1, 0, 194, 5, 0}),   bytes({1, 0, 76, 6, 0}),
        bytes({1, 0, 112, 3, 0}),        bytes({1, 0, 156, 6, 2}),   bytes({1, 0, 16, 23, 5}),
        bytes({1, 0, 108, 11, 0, 0, 1}), bytes({1, 0, 34, 14, 0}),   bytes({1, 0, 76, 41, 1}),
        bytes({1, 0, 22, 59, 0}),        bytes({1, 0, 182, 7, 0}),   bytes({1, 0, 176, 55, 3}),
        bytes({1, 0, 150, 14, 0}),       bytes({1, 0, 86, 36, 4}),   bytes({1, 0, 192, 16, 10}),
        bytes({1, 0, 186, 46, 13}),      bytes({1, 0, 128, 9, 0}),   bytes({1, 0, 50, 51, 26}),
        bytes({1, 0, 118, 9, 0}),        bytes({1, 0, 132, 51, 0}),  bytes({1, 0, 188, 92, 10}),
        bytes({1, 0, 26, 10, 0}),        bytes({1, 0, 106, 53, 14}), bytes({1, 0, 106, 8, 0}),
        bytes({1, 0, 10, 52, 19}),       bytes({1, 0, 16, 9, 5}),    bytes({1, 0, 196, 11, 0}),
        bytes({1, 0, 64, 9, 0}),         bytes({1, 0, 10, 44, 9}),   bytes({1, 0, 110, 10, 0}),
        bytes({1, 0, 16, 47, 0}),        bytes({1, 0, 196, 56, 12}), bytes({1, 0, 64, 37, 2}),
        bytes({1, 0, 148, 50, 7}),
    };
    QByteArray datei = Profilbau::profil({});
    // Filled with a value that is neither 0 nor a flag, so an entry the step leaves out cannot
    // pass by chance.
    datei.replace(245, 34 * 240, QByteArray(34 * 240, char(0x5A)));
    Testumgebung::bildLaden(datei);
    Profil::missionenSchreiben(34);
    const QByteArray nachher = bild();
    // Compares only as many bytes as the row lists: seven for mission 7 and five for the others.
    for (int m = 1; m <= 34; ++m)
        QCOMPARE(nachher.mid(245 + 240 * (m - 1), zeilen[m - 1].size()), zeilen[m - 1]);
}

void TestProfil::missionenSchreiben()
{
    QFETCH(int, fortschritt);
    QFETCH(QByteArray, mission1);
    QFETCH(QByteArray, mission7);
    QFETCH(QByteArray, mission34);
    QFETCH(QByteArray, werte);
    // Start from the opposite state, with every byte of every block set, so that each byte
    // the step must clear or set shows.
    QByteArray datei = Profilbau::profil({});
    datei.replace(245, 34 * 240, QByteArray(34 * 240, char(0x5A)));
    Testumgebung::bildLaden(datei);

    Profil::missionenSchreiben(fortschritt);
    const QByteArray nachher = bild();
    QCOMPARE(nachher.mid(245, 5), mission1);
    QCOMPARE(nachher.mid(245 + 6 * 240, 7), mission7);
    QCOMPARE(nachher.mid(245 + 33 * 240, 5), mission34);
    QCOMPARE(nachher.mid(2905, 4) + nachher.mid(5305, 4) + nachher.mid(7945, 4), werte);
    // Reading back must give the number that was written, so both sides agree on the flags.
    QCOMPARE(Profil::fortschrittLesen(), fortschritt);
    // Bytes the step does not own stay, and nothing past the blocks moves.
    QCOMPARE(nachher.at(245 + 5), char(0x5A));
    // The blocks end at 245 + 34 * 240 = 8405; from there on the image must equal the file.
    QCOMPARE(nachher.mid(245 + 34 * 240), datei.mid(245 + 34 * 240));
}

void TestProfil::ohneAutosFolgtGeldDerAnzahl()
{
    Profilbau::Profilwerte werte;
    // Four different bytes, so a value read in the wrong byte order or one byte off cannot match.
    werte.geld = 0x01020304;
    const QByteArray datei = Profilbau::profil(werte);
    const Profil::Lage lage = lesen(datei);
    QCOMPARE(autos().Autoanzahl(), 0);
    // Without cars the money follows the four bytes of the count directly.
    QCOMPARE(lage.PosGeld, lage.PosAnzahl + 4);
    const Ergebnis<Profil::Werte> gelesen = Profil::werteLesen(lage.PosGeld);
    QVERIFY(gelesen);
    QCOMPARE(gelesen->geld, 0x01020304u);
}

void TestProfil::abgewaehlteAutosFallenWeg()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    // Values other than zero in the upper bytes of the count, to show that a rebuild does not
    // write the count as a whole.
    werte.anzahlRest = bytes({7, 8, 9});
    const QByteArray datei = Profilbau::profil(werte);
    Profil::Lage lage = lesen(datei);
    QCOMPARE(autos().Autoanzahl(), 3);
    QCOMPARE(autos().Autoliste(1).LangerName, QStringLiteral("'71 Strix S Targa"));
    QCOMPARE(autos().Autoliste(1).SatzEnde(), werte.autos[1].size() - 1);

    // No car is ticked. Picture, money and name repeat what the sample holds, so the missing
    // records and the low byte of the count are the only differences.
    QVERIFY(neuAufbauen(lage, {false, false, false}, 1500, 3, QStringLiteral("Ace")));
    qsizetype autolaengen = 0;
    for (const QByteArray& satz : werte.autos)
        autolaengen += satz.size();
    werte.autos.clear();
    // The count's upper three bytes are kept; only its low byte follows the cars.
    QCOMPARE(bild(), Profilbau::profil(werte));
    // The file becomes shorter by exactly the records left out, and what stood behind them moves
    // up.
    QCOMPARE(bild().size(), datei.size() - autolaengen);
    QCOMPARE(lage.PosGeld, lage.PosAnzahl + 4);
}

void TestProfil::laengererNameVerschiebtRest()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    const QByteArray datei = Profilbau::profil(werte);
    Profil::Lage lage = lesen(datei);
    const qint64 alterRest = lage.PosRest;

    // The name grows from 3 to 8 characters, so everything behind it must move by 5 bytes without
    // being overwritten.
    QVERIFY(neuAufbauen(lage, {true, true, true}, 1500, 3, QStringLiteral("Acemaker")));
    werte.name = "Acemaker";
    QCOMPARE(bild(), Profilbau::profil(werte));
    QCOMPARE(bild().size(), datei.size() + 5);
    QCOMPARE(lage.PosRest, alterRest + 5);
    QCOMPARE(bild().mid(lage.PosRest), werte.rest);
}

void TestProfil::zweiSpeicherungenGleich()
{
    Profil::Lage lage = lesen(Profilbau::beispielprofil());
    // The second car is left out of the image but stays in the table, so the same three ticks fit
    // the second rebuild too.
    const QList<bool> auswahl{true, false, true};
    QVERIFY(neuAufbauen(lage, auswahl, 77, 8, QStringLiteral("Zed")));
    const QByteArray erste = bild();
    // Works with the positions the first rebuild returned. Old ones would point behind the
    // shortened car section and spoil the image.
    QVERIFY(neuAufbauen(lage, auswahl, 77, 8, QStringLiteral("Zed")));
    QCOMPARE(bild(), erste);
    // The kept positions point into the new image.
    QCOMPARE(lesen(erste).PosRest, lage.PosRest);
}

// Without edits, money and name keep their stored bytes, even where a typed value would differ.
void TestProfil::ungeaenderteFelderBleiben()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    // This name has dots, is 14 characters long and ends in a byte above the ASCII range. Cleaning
    // would change it, so it survives only if it is not touched at all.
    werte.name = QByteArray("J.R. Longname\xff");
    const QByteArray datei = Profilbau::profil(werte);
    Profil::Lage lage = lesen(datei);
    QVERIFY(neuAufbauen(lage, {true, true, true}, std::nullopt, 3, std::nullopt));
    QCOMPARE(bild(), datei);
}

void TestProfil::markeDirektNachMissionen()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.zwischen.clear();
    const Profil::Lage lage = lesen(Profilbau::profil(werte));
    QVERIFY(lage.vollstaendig());
    // The marker is 12 bytes long and may start right at the end of the mission blocks; the count
    // then follows at MissionenEnde + 12.
    QCOMPARE(lage.PosAnzahl, Profil::MissionenEnde + 12);
}

// The table takes 201 cars and then no more: the one too many leaves it as it was.
void TestProfil::volleAutotabelle()
{
    // A table of its own, so filling it does not disturb the shared one.
    Autotabelle tabelle;
    AutoDaten eintrag;
    eintrag.Satz = QByteArray(Autosatz::Kopf, '\0');
    for (int i = 0; i < AutolisteGroesse; ++i) {
        eintrag.LangerName = QString::number(i);
        const Ergebnis<int> neu = tabelle.anhaengen(eintrag);
        QVERIFY(neu);
        // Appending gives the index of the new entry, counted from 0.
        QCOMPARE(*neu, i);
    }
    eintrag.LangerName = QStringLiteral("zu viel");
    const Ergebnis<int> zuViel = tabelle.anhaengen(eintrag);
    QVERIFY(!zuViel);
    QVERIFY(!zuViel.error().isEmpty());
    QCOMPARE(tabelle.Autoanzahl(), AutolisteGroesse);
    // The refused car must not have replaced the last entry, whose index is 200.
    QCOMPARE(tabelle.Autoliste(AutolisteGroesse - 1).LangerName, QStringLiteral("200"));

    // The index equal to the table size is the first one behind the end and must be refused.
    QVERIFY(!tabelle.texteSetzen(AutolisteGroesse, {}));
    const Ergebnis<Autoboxen> gesetzt =
        tabelle.texteSetzen(0, {QStringLiteral("'71"), QStringLiteral("Strix"), {}, {}, {}});
    QVERIFY(gesetzt);
    // Setting the texts must change both the entry and the bytes of its record, since the list
    // shows one and the file gets the other.
    QCOMPARE(tabelle.Autoliste(0).LangerName, QStringLiteral("'71 Strix"));
    QCOMPARE(Autosatz::textLesen(tabelle.Autoliste(0), Autosatz::LangerName),
             QStringLiteral("'71 Strix"));
}

void TestProfil::fehlerhaftesProfil_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<bool>("beschaedigt"); // else the marker is missing: shown, never rebuilt

    const QByteArray gut = Profilbau::beispielprofil();
    // The length has to be given, because the marker starts with a zero byte and would otherwise
    // be taken as an empty text.
    const QByteArray markeBytes("\0PlayerInfo\0", 12);
    const qsizetype marke = gut.indexOf(markeBytes);
    QByteArray ohneMarke = gut;
    // Changes the first e of the marker, so the search finds nothing while the length of the file
    // and everything else stay the same.
    ohneMarke[marke + 5] = 'i';
    QTest::newRow("no marker") << ohneMarke << false;

    // Saving writes the mission bytes first: a marker among them would be overwritten.
    const QByteArray hinterMarke = gut.mid(marke + 12);
    // The marker starts at 240, before the first flag at 245, so the mission bytes would be
    // written across it. The 4 in the last array takes the zero of the name along.
    QTest::newRow("marker in the first mission")
        << QByteArray(nullen(240) + markeBytes + bytes({0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}) +
                      QByteArray("Ace", 4))
        << true;
    // The smallest overlap: only the first byte of the marker lies in the last mission block. One
    // byte later would be valid, as markeDirektNachMissionen shows.
    QTest::newRow("marker starting in the last mission")
        << QByteArray(gut.left(Profil::MissionenEnde - 1) + markeBytes + hinterMarke) << true;

    // The last record's counts promise more than the file holds.
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    const QByteArray vorne = Profilbau::profil(werte).left(marke + 12 + 4);
    // The count still says three cars, but the second record breaks off after 1900 bytes.
    QByteArray abgeschnitten = vorne + werte.autos[0] + werte.autos[1].left(1900);
    QTest::newRow("record past the end") << abgeschnitten << true;

    // A record longer than an entry of the car table can hold.
    werte.autos = {Profilbau::autosatz({QStringLiteral("x"), QStringLiteral("x"),
                                        QStringLiteral("x"), QStringLiteral("x"), 255, 255, 0})};
    QTest::newRow("record too long") << Profilbau::profil(werte) << true;

    // Cuts the file right behind the last letter of the name, so the search for its end would run
    // out of the file.
    QByteArray ohneNull = gut;
    ohneNull.chop(werte.rest.size() + 1); // the name's zero and what follows
    QTest::newRow("name past the end") << ohneNull << true;
}

void TestProfil::fehlerhaftesProfil()
{
    QFETCH(QByteArray, datei);
    QFETCH(bool, beschaedigt);
    Testumgebung::bildLaden(datei);
    const Ergebnis<Profil::Befund> befund = tabelleLesen();
    // A missing marker is no failure of reading: the result is there, but its positions are not
    // complete.
    QCOMPARE(!befund, beschaedigt);
    // A damaged profile says what is wrong with it.
    if (!befund) QVERIFY(!befund.error().isEmpty());
    const Profil::Lage lage = befund ? befund->lage : Profil::Lage{};
    QVERIFY(!lage.vollstaendig());
    Profil::Lage kopie = lage;
    // Both kinds must refuse the rebuild, and the image must still equal the file afterwards.
    QVERIFY(!neuAufbauen(kopie, {}, 0, 0, QStringLiteral("A")));
    QCOMPARE(bild(), datei);
}

void TestProfil::alteMarkeWirdNichtGefunden()
{
    // A longer profile leaves its marker in the image behind the next, shorter file.
    lesen(Profilbau::beispielprofil());
    // 4000 bytes end inside the mission blocks, before the marker. The old marker still lies in
    // the buffer behind them, so the search has to stop at the end of the file.
    const QByteArray kurz = Profilbau::beispielprofil().left(4000);
    QCOMPARE(lesen(kurz).PosAnzahl, -1);
}

void TestProfil::nameAusDateiname_data()
{
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QString>("name");
    QTest::newRow("picture digit") << "0Ace.sav"
                                   << "Ace";
    // The first character is dropped whether it is a digit or not, so a file without the picture
    // digit loses a letter.
    QTest::newRow("no digit") << "Ace.sav"
                              << "ce";
    // The name ends at the first dot and not at the file ending.
    QTest::newRow("first dot") << "3A.b.sav"
                               << "A";
    QTest::newRow("no dot") << "3Ace"
                            << "Ace";
}

void TestProfil::nameAusDateiname()
{
    QFETCH(QString, dateiname);
    QFETCH(QString, name);
    QCOMPARE(Profil::nameAusDateiname(dateiname), name);
}

void TestProfil::nameBereinigen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("name");
    // A name has at most 8 characters.
    QTest::newRow("11 characters") << "Abcdefghijk"
                                   << "Abcdefgh";
    QTest::newRow("slash") << "../up/x"
                           << "upx";
    QTest::newRow("backslash") << "..\\x"
                               << "x";
    // The name is read back from the file name up to its first dot.
    QTest::newRow("dots") << "J.R."
                          << "JR";
    QTest::newRow("refused characters") << "a:*?\"<>|b"
                                        << "ab";
    QTest::newRow("control characters") << QStringLiteral("a\tb\x7f") + QChar(0x85) << "ab";
    // The euro sign is not in Latin-1 but is in the Windows code page, so it must pass while other
    // characters beyond Latin-1 are removed.
    QTest::newRow("code page kept")
        << QStringLiteral("J\u00f6rg\u20ac") << QStringLiteral("J\u00f6rg\u20ac");
    // Characters outside the code page are dropped here and not replaced by a question mark, which
    // a file name could not hold.
    QTest::newRow("outside the code page")
        << QStringLiteral("A\u0100B") + QString::fromUcs4(U"\U0001F600") << "AB";
    // Removing comes before cutting: the nine letters are cut to eight. Cut first, "a/b/c/d/"
    // would leave only four.
    QTest::newRow("cut after removing") << "a/b/c/d/e/f/g/h/i"
                                        << "abcdefgh";
}

void TestProfil::nameBereinigen()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, name);
    QCOMPARE(Profil::nameBereinigen(eingabe), name);
}

void TestProfil::geld_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<quint32>("wert");
    QTest::newRow("eleven nines") << "99999999999"
                                  << "4294967295" << 4294967295u;
    // Ten digits can still be too much for 32 bits. The value stops at the limit instead of
    // wrapping round to 705032704.
    QTest::newRow("ten digits over the limit") << "5000000000"
                                               << "4294967295" << 4294967295u;
    // Text without a number gives 0, and the box is set to 0 as well.
    QTest::newRow("letters") << "abc"
                             << "0" << 0u;
    QTest::newRow("empty") << ""
                           << "0" << 0u;
    // A negative amount counts as 0, but the box keeps what was typed; value and text can
    // therefore differ.
    QTest::newRow("minus five") << "-5"
                                << "-5" << 0u;
    // The fraction is dropped and not rounded, so 12.7 gives 12 while the box stays as typed.
    QTest::newRow("fraction") << "12.7"
                              << "12.7" << 12u;
    // The largest value that fits must pass unchanged, one step before the clamping starts.
    QTest::newRow("the limit") << "4294967295"
                               << "4294967295" << 4294967295u;
}

void TestProfil::geld()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(quint32, wert);
    const Profil::Geld geld = Profil::geldAusText(eingabe);
    QCOMPARE(geld.wert, wert);
    QCOMPARE(geld.text, box);
}
