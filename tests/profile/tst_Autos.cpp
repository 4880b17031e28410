/*
 * Checks which cars a profile window lists, how the add and edit dialogs change them, and which
 * records a save writes. A test builds a profile as bytes and hands it to oeffnen, which loads it
 * into the shared image in Daten and opens a SaveGames window on it. The test then works the
 * window through its widgets by object name and compares the list, the car table behind it and the
 * records that gespeicherteAutos cuts out of the saved image. Modal dialogs are scripted through
 * Dialoghilfe, whose answer or handler must be registered before the click or load that brings the
 * dialog up. The window and its folder are shared globals, set up and dropped around each test
 * row.
 */
#include "tst_Autos.h"

#include "Dialoghilfe.h"
#include "Profilbau.h"
#include "Testumgebung.h"
#include "base/Daten.h"
#include "base/Textfeld.h"
#include "profile/Auto2.h"
#include "profile/Autoliste.h"
#include "profile/Autotexte.h"
#include "profile/Katalog.h"
#include "profile/Profil.h"
#include "profile/Sav.h"
#include "profile/SaveGames.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The exact text of the one message box that a refused profile must show.
const QString NichtKorrekt = QStringLiteral("This File is not correct!");

// Rows are counted from 1 here, as in the test names, so row 84 is Tabelle[83]. The range from
// start to ende includes both ends.
QByteArray katalogsatz(int zeile)
{
    const Katalog::Zeile& z = Katalog::Tabelle[zeile - 1];
    return Katalog::satz(z.start, z.ende).toByteArray();
}

QString katalogname(int zeile)
{
    // The table keeps its names as UTF-8, and some hold accented letters, so they have to be
    // decoded before they are compared with list texts.
    return QString::fromUtf8(Katalog::Tabelle[zeile - 1].langerName);
}

// Takes the record by value: data() detaches the copy before the write, so the catalogue record
// the caller passed in keeps its own name.
QByteArray mitLangemNamen(QByteArray satz, const QString& name)
{
    // The name is written over the full width of the field. Only the long name changes, which
    // leaves a record that differs from its catalogue row in that text alone.
    Textfeld::schreiben(reinterpret_cast<unsigned char*>(satz.data()), satz.size(),
                        Autosatz::LangerName.offset, name, Textfeld::Abschluss::Aufgefuellt,
                        Autosatz::LangerName.breite);
    return satz;
}

// A car of our own that matches no catalogue car.
QByteArray eigenesAuto(const QString& langerName = QStringLiteral("'64 Falke 2.0 Coupe"))
{
    return Profilbau::autosatz({langerName, QStringLiteral("Falke 2.0"), QStringLiteral("falke_1"),
                                QStringLiteral("falke20"), 18, 0, 7});
}

// Builds a whole profile around the given records. Money and name are fixed because the tests here
// look only at the cars; the name agrees with the file name that oeffnen sets.
QByteArray profil(const QList<QByteArray>& autos)
{
    Profilbau::Profilwerte werte;
    werte.autos = autos;
    werte.geld = 1500;
    werte.name = "Ace";
    return Profilbau::profil(werte);
}

// Created in init and deleted in cleanup, so each data row gets an empty folder and no saved file
// reaches the next row.
QTemporaryDir* g_ordner = nullptr;
// The window the test opened last; none when the profile was refused.
SaveGames* g_fenster = nullptr;

// One file at a time, as in the frame: the window opened before goes first.
void oeffnen(const QByteArray& datei)
{
    // The old window must be gone before the image is replaced, because it was opened on the bytes
    // that the next line overwrites.
    Testumgebung::alleSchliessen();
    Testumgebung::bildLaden(datei);
    // Opening and saving take the file from these globals, so they have to be set before the
    // window exists. The folder needs its closing slash, as the path is formed by plain joining.
    Daten::Dateiname = QStringLiteral("0Ace.sav");
    Daten::Ladeverzeichnis = g_ordner->path() + u'/';
    Daten::Ladepfad = Daten::Ladeverzeichnis + Daten::Dateiname;
    g_fenster = Testumgebung::oeffnen<SaveGames>();
}

// Only valid while a profile is open, since g_fenster is null after a refused one.
QListWidget* liste()
{
    return g_fenster->findChild<QListWidget*>(QStringLiteral("ListAutobesitz"));
}

// The click runs the connected slot before it returns. Where that slot opens a modal dialog, this
// call comes back only after the dialog has closed, so the handler must already be registered.
void knopf(QWidget* fenster, const char* name)
{
    fenster->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// Finds the line edit by object name; the name has to exist in the dialog, as the result of the
// search is used unchecked.
void box(QWidget* dialog, const char* name, const QString& text)
{
    dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

QString box(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// The car records as the last save wrote them into the image.
QList<QByteArray> gespeicherteAutos()
{
    // The search gives the position of the car count. The count takes four bytes and the first
    // record starts right behind them.
    const std::optional<qint64> posAnzahl = Profil::markeSuchen();
    if (!posAnzahl) return {};
    QList<QByteArray> autos;
    qint64 p = *posAnzahl + 4;
    // Only the low byte of the count is used. It reaches 255, which is enough for the 201 entries
    // of the car table.
    for (int i = 0; i < Daten::Puffer[*posAnzahl]; ++i) {
        // Records differ in length, so each one must be measured to find the next. Dateilaenge is
        // the index of the last byte, hence the 1 added to get the bytes that remain from p on.
        const std::optional<qint64> laenge =
            Autosatz::laenge(Daten::Puffer + p, Daten::Dateilaenge + 1 - p);
        if (!laenge) return {};
        // Reads the image from its start up to the end of this record, then cuts off everything
        // before the record.
        autos << Testumgebung::bildAuslesen(p + *laenge).mid(p);
        p += *laenge;
    }
    return autos;
}

// The record with its four text fields blanked, to compare what the dialogs must not touch.
QByteArray ohneTexte(QByteArray satz)
{
    // Each field is replaced by zeros of the same width, so the record keeps its length and the
    // later offsets in this loop stay right. Bytes left behind a short text are blanked with it.
    for (Autosatz::Feld feld : {Autosatz::LangerName, Autosatz::KurzerName, Autosatz::Texturen,
                                Autosatz::Fahreigenschaften})
        satz.replace(feld.offset, feld.breite, QByteArray(feld.breite, '\0'));
    return satz;
}

} // namespace

void TestAutos::init()
{
    // Drops answers, handlers and seen dialogs of the row before, which would otherwise count for
    // this one.
    Dialoghilfe::zuruecksetzen();
    g_ordner = new QTemporaryDir;
}

void TestAutos::cleanup()
{
    // Windows are closed first, while the folder they save to still exists; deleting the
    // QTemporaryDir removes the folder with its files.
    Testumgebung::alleSchliessen();
    g_fenster = nullptr;
    delete g_ordner;
    g_ordner = nullptr;
}

void TestAutos::katalogImProfil_data()
{
    QTest::addColumn<QList<QByteArray>>("besessen");
    QTest::addColumn<int>("eintraege");
    QTest::addColumn<QString>("ersterKatalogname");

    // The catalogue has 84 rows. The expected number of entries is the owned cars plus the rows
    // that no owned car equals: with row 1 owned that is 1 + 83 = 84, and the first offer is then
    // row 2.
    const QByteArray zeile1 = katalogsatz(1);
    QTest::newRow("no cars") << QList<QByteArray>{} << 84 << katalogname(1);
    QTest::newRow("row 1 owned") << QList<QByteArray>{zeile1} << 84 << katalogname(2);
    // The names differ in case only, which already makes it another car: 1 owned and all 84 rows
    // offered give 85.
    QTest::newRow("row 1 in other case")
        << QList<QByteArray>{mitLangemNamen(zeile1, QStringLiteral("'50 356 1100 CABRIOLET"))} << 85
        << katalogname(1);
    // A car renamed and saved earlier no longer equals its row, so row 1 is offered again beside
    // it.
    QTest::newRow("row 1 renamed in an earlier save")
        << QList<QByteArray>{mitLangemNamen(zeile1, QStringLiteral("'50 My Cabriolet"))} << 85
        << katalogname(1);
    // Rows 52 and 54 have the same three texts: the one owned is not offered, the other is.
    QTest::newRow("row 54 owned") << QList<QByteArray>{katalogsatz(54)} << 84 << katalogname(1);
    // The mirror case of the row above, so that the match cannot depend on which of the two twins
    // comes first in the table.
    QTest::newRow("row 52 owned") << QList<QByteArray>{katalogsatz(52)} << 84 << katalogname(1);
    // Both twins are owned and neither may be offered: 2 + 82 = 84. They are stored in reverse
    // order, which must not matter.
    QTest::newRow("rows 52 and 54 owned")
        << QList<QByteArray>{katalogsatz(54), katalogsatz(52)} << 84 << katalogname(1);
}

// Catalogue cars follow the owned ones unticked, each unless an equal car is already there.
void TestAutos::katalogImProfil()
{
    QFETCH(QList<QByteArray>, besessen);
    QFETCH(int, eintraege);
    QFETCH(QString, ersterKatalogname);

    oeffnen(profil(besessen));
    QVERIFY(g_fenster);
    QCOMPARE(g_fenster->autos().Autoanzahl(), eintraege);
    QCOMPARE(liste()->count(), eintraege);
    // The owned cars take the indices from 0 to size - 1, so the index besessen.size() is the
    // first offer.
    QCOMPARE(liste()->item(besessen.size())->text(), ersterKatalogname);
    // After opening, the last entry is the current one; the edit test relies on this to reach row
    // 84 without selecting it.
    QCOMPARE(liste()->currentRow(), eintraege - 1);

    // Counts owned and offered cars with the textures and driving texts of rows 52 and 54.
    // Whichever of them is owned, the list must show two in the end: one lost means the texts
    // alone decided, a third means an owned car was offered again.
    int carrera4 = 0;
    for (int i = 0; i < g_fenster->autos().Autoanzahl(); ++i) {
        const AutoDaten& eintrag = g_fenster->autos().Autoliste(i);
        QCOMPARE(liste()->item(i)->text(), eintrag.LangerName);
        const bool eigenes = i < besessen.size();
        QCOMPARE(liste()->item(i)->checkState(), eigenes ? Qt::Checked : Qt::Unchecked);
        if (eintrag.Texturen == QStringLiteral("964") &&
            eintrag.Fahreigenschaften == QStringLiteral("964coupe436"))
            ++carrera4;
        if (eigenes) continue;
        const QByteArray& satz = eintrag.Satz;
        // Offset 56 and width 25 are written out here instead of taken from Autosatz, so a wrong
        // constant there shows up as a difference.
        QCOMPARE(eintrag.KurzerName,
                 Textfeld::lesen(reinterpret_cast<const unsigned char*>(satz.constData()),
                                 satz.size(), 56, 25));
        QVERIFY(!eintrag.KurzerName.isEmpty());
        // An offer must agree with a single row in both name and record; a name from one row over
        // the bytes of another does not count.
        bool gefunden = false;
        for (const Katalog::Zeile& zeile : Katalog::Tabelle)
            gefunden |= QString::fromUtf8(zeile.langerName) == eintrag.LangerName &&
                        Katalog::satz(zeile.start, zeile.ende) == satz;
        QVERIFY2(gefunden, qPrintable(eintrag.LangerName));
        // An owned car is not offered again, though another row has its three texts.
        for (const QByteArray& gekauft : besessen)
            QVERIFY2(satz != gekauft, qPrintable(eintrag.LangerName));
    }
    QCOMPARE(carrera4, 2);
    QVERIFY(Dialoghilfe::meldungen().isEmpty());
}

void TestAutos::volleTabelle_data()
{
    QTest::addColumn<int>("besessen");
    QTest::addColumn<bool>("offen");
    // 118 owned cars and 84 offers would make 202 entries. The table holds 201, so it ends up
    // full.
    QTest::newRow("118 fill all 201 entries") << 118 << true;
    // The profile is correct: only the offers that find no free entry are not made.
    QTest::newRow("119 leave no room for every offer") << 119 << true;
    // The owned cars alone take all entries, so no offer is made and the profile still opens.
    QTest::newRow("201 fill the table alone") << 201 << true;
    // An owned car without an entry would be lost on the next save, so here the whole profile is
    // refused instead of being shown in part.
    QTest::newRow("202 are more than the table holds") << 202 << false;
}

void TestAutos::volleTabelle()
{
    QFETCH(int, besessen);
    QFETCH(bool, offen);
    // The refusal is a message box raised while the window opens, so its answer has to be queued
    // before oeffnen is called.
    if (!offen) Dialoghilfe::antworte(QMessageBox::Ok);
    // All owned cars are identical here and still take one entry each: equal cars are left out
    // only among the offers, never among those the profile holds.
    oeffnen(profil(QList<QByteArray>(besessen, eigenesAuto())));
    QCOMPARE(g_fenster != nullptr, offen);
    QCOMPARE(Dialoghilfe::meldungen(), offen ? QStringList() : QStringList{NichtKorrekt});
    QVERIFY(Dialoghilfe::allesBeantwortet());
    // A refused profile leaves no window, so the list can be looked at only in the other cases.
    if (offen) {
        QCOMPARE(g_fenster->autos().Autoanzahl(), AutolisteGroesse);
        QCOMPARE(liste()->count(), AutolisteGroesse);
    }
}

void TestAutos::textregeln_data()
{
    QTest::addColumn<QStringList>("boxen"); // year, model, short name, textures, driving
    QTest::addColumn<QStringList>("gezeigt");
    QTest::addColumn<QString>("langerName");

    // 49 characters are the longest text a field of 50 bytes takes, since one zero byte must
    // follow. m50 is one character longer than that.
    const QString f49(49, u'x');
    const QString m50 = QStringLiteral("M") + QString(49, u'o');
    QTest::newRow("plain") << QStringList{QStringLiteral("'00"), QStringLiteral("911 Test"),
                                          QStringLiteral("Test"), QStringLiteral("901"),
                                          QStringLiteral("901test")}
                           << QStringList{QStringLiteral("'00"), QStringLiteral("911 Test"),
                                          QStringLiteral("Test"), QStringLiteral("901"),
                                          QStringLiteral("901test")}
                           << "'00 911 Test";
    // The year is filled up to three characters and then one space follows, so the model starts at
    // the fifth character: "99" becomes "99 " and the long name gets two spaces.
    QTest::newRow("year of two") << QStringList{QStringLiteral("99"), QStringLiteral("911 Test"),
                                                QStringLiteral(""), QStringLiteral(""),
                                                QStringLiteral("")}
                                 << QStringList{QStringLiteral("99 "), QStringLiteral("911 Test"),
                                                QStringLiteral(""), QStringLiteral(""),
                                                QStringLiteral("")}
                                 << "99  911 Test";
    QTest::newRow("year of one") << QStringList{QStringLiteral("7"), QStringLiteral("X"),
                                                QStringLiteral(""), QStringLiteral(""),
                                                QStringLiteral("")}
                                 << QStringList{QStringLiteral("7  "), QStringLiteral("X"),
                                                QStringLiteral(""), QStringLiteral(""),
                                                QStringLiteral("")}
                                 << "7   X";
    // An empty year falls back to '00. The separating space is written even when there is no
    // model, so the long name is four characters long.
    QTest::newRow("year empty") << QStringList{QStringLiteral(""), QStringLiteral(""),
                                               QStringLiteral(""), QStringLiteral(""),
                                               QStringLiteral("")}
                                << QStringList{QStringLiteral("'00"), QStringLiteral(""),
                                               QStringLiteral(""), QStringLiteral(""),
                                               QStringLiteral("")}
                                << "'00 ";
    // The year is cut to its first three characters, so the last 5 is lost and the model keeps its
    // place.
    QTest::newRow("year too long")
        << QStringList{QStringLiteral("'995"), QStringLiteral("X"), QStringLiteral(""),
                       QStringLiteral(""), QStringLiteral("")}
        << QStringList{QStringLiteral("'99"), QStringLiteral("X"), QStringLiteral(""),
                       QStringLiteral(""), QStringLiteral("")}
        << "'99 X";
    // Year and space take 4 of the 49 usable characters, which leaves 45 for the model.
    QTest::newRow("model of 50") << QStringList{QStringLiteral("'00"), m50, QStringLiteral(""),
                                                QStringLiteral(""), QStringLiteral("")}
                                 << QStringList{QStringLiteral("'00"), m50.left(45),
                                                QStringLiteral(""), QStringLiteral(""),
                                                QStringLiteral("")}
                                 << QStringLiteral("'00 ") + m50.left(45);
    // The short name field has 25 bytes: 24 characters and the zero.
    QTest::newRow("short name of 30")
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QString(30, u's'),
                       QStringLiteral(""), QStringLiteral("")}
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QString(24, u's'),
                       QStringLiteral(""), QStringLiteral("")}
        << "'00 ";
    // The longest file names that fit pass through unchanged; the last row goes one and two
    // characters beyond them.
    QTest::newRow("file names of 49")
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QStringLiteral(""), f49, f49}
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QStringLiteral(""), f49, f49}
        << "'00 ";
    // A character the code page lacks becomes one question mark. The car symbol takes two UTF-16
    // units and still gives only one, so two characters yield two marks.
    QTest::newRow("outside the code page")
        << QStringList{QStringLiteral("'00"), QString::fromUtf8("Zo\u00EB \u4E2D\U0001F697"),
                       QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}
        << QStringList{QStringLiteral("'00"), QString::fromUtf8("Zo\u00EB ??"), QStringLiteral(""),
                       QStringLiteral(""), QStringLiteral("")}
        << QString::fromUtf8("'00 Zo\u00EB ??");
    QTest::newRow("file names of 50")
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QStringLiteral(""), f49 + u'y',
                       f49 + QStringLiteral("yz")}
        << QStringList{QStringLiteral("'00"), QStringLiteral(""), QStringLiteral(""), f49, f49}
        << "'00 ";
}

// The boxes are cut to what the record holds, the entry gets those texts, and each field of
// the record is written in full: the text, then zero bytes. Nothing else of the record moves.
void TestAutos::textregeln()
{
    QFETCH(QStringList, boxen);
    QFETCH(QStringList, gezeigt);
    QFETCH(QString, langerName);

    AutoDaten eintrag;
    eintrag.Satz.resize(2032);
    // Fills the record with changing bytes, A5, A4, A7 and so on, so that a byte moved, cleared by
    // mistake or left over behind a text shows in the comparison.
    for (int i = 0; i < eintrag.Satz.size(); ++i)
        eintrag.Satz[i] = char(0xA5 ^ i);
    const QByteArray vorher = eintrag.Satz;

    // Changes the entry in place and returns the boxes as the dialog should show them after
    // cutting and padding.
    const Autoboxen werte =
        Autotexte::uebernehmen({boxen[0], boxen[1], boxen[2], boxen[3], boxen[4]}, eintrag);
    QCOMPARE((QStringList{werte.jahr, werte.modell, werte.kurzerName, werte.texturen,
                          werte.fahreigenschaften}),
             gezeigt);
    QCOMPARE(eintrag.LangerName, langerName);
    QCOMPARE(eintrag.KurzerName, gezeigt[2]);
    QCOMPARE(eintrag.Texturen, gezeigt[3]);
    QCOMPARE(eintrag.Fahreigenschaften, gezeigt[4]);
    // SatzEnde is the index of the last byte, so 2031 means that the record kept its 2032 bytes.
    QCOMPARE(eintrag.SatzEnde(), 2031);

    const QByteArray nachher = eintrag.Satz;
    const QList<std::pair<Autosatz::Feld, QString>> felder = {
        {Autosatz::LangerName, langerName},
        {Autosatz::KurzerName, gezeigt[2]},
        {Autosatz::Texturen, gezeigt[3]},
        {Autosatz::Fahreigenschaften, gezeigt[4]}};
    // Builds the expected field by hand: "'00 911 Test" gives 12 bytes of text and then 38 zeros
    // up to the width of 50. Comparing the whole width catches old bytes behind a shorter new
    // text.
    for (const auto& [feld, text] : felder) {
        QByteArray erwartet = text.toLatin1();
        erwartet += QByteArray(feld.breite - erwartet.size(), '\0');
        QCOMPARE(nachher.mid(feld.offset, feld.breite), erwartet);
    }
    QCOMPARE(ohneTexte(nachher), ohneTexte(vorher));
}

// Add Car: a copy of the chosen car under the new names, ticked at the end of the list, and
// written with the profile apart from its four text fields exactly as the source.
void TestAutos::neuesAutoWirdGespeichert()
{
    oeffnen(profil({eigenesAuto()}));
    const int quelle = 1 + 46; // row 47 of the catalogue, after the one owned car
    const int vorher = g_fenster->autos().Autoanzahl();
    // Noted inside the handler and checked after it, because a failed check in the lambda leaves
    // only the lambda and not the test.
    bool modal = false;
    Dialoghilfe::mitFenster([&](QWidget* w) {
        modal = qobject_cast<QDialog*>(w) && qobject_cast<QDialog*>(w)->isModal();
        QCOMPARE(w->objectName(), QStringLiteral("Auto1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Add Car..."));
        // The dialog must belong to the window it was opened from and carry the same icon. Icons
        // have no comparison of their own, but copies of one icon share its cache key.
        QCOMPARE(w->parentWidget(), g_fenster->window());
        QCOMPARE(w->windowIcon().cacheKey(), g_fenster->windowIcon().cacheKey());
        QCOMPARE(box(w, "Text4"), QStringLiteral("'00"));
        auto* liste1 = w->findChild<QListWidget*>(QStringLiteral("List1"));
        // The dialog offers every car of the table as a source, owned or not, and starts on the
        // first.
        QCOMPARE(liste1->count(), vorher);
        QCOMPARE(liste1->currentRow(), 0);
        liste1->setCurrentRow(quelle);
        // Text3 is the model, Text5 the short name, Text1 the textures and Text2 the driving
        // properties. The year in Text4 stays at '00, so the long name must become "'00 911 Test".
        box(w, "Text3", QStringLiteral("911 Test"));
        box(w, "Text5", QStringLiteral("Test"));
        box(w, "Text1", QStringLiteral("901"));
        box(w, "Text2", QStringLiteral("901test"));
        knopf(w, "Command1");
    });
    knopf(g_fenster, "Command1");
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QVERIFY(modal);

    QCOMPARE(g_fenster->autos().Autoanzahl(), vorher + 1);
    QCOMPARE(liste()->count(), vorher + 1);
    // The former count is the index of the entry added at the end.
    QCOMPARE(liste()->item(vorher)->text(), QStringLiteral("'00 911 Test"));
    QCOMPARE(liste()->item(vorher)->checkState(), Qt::Checked);

    QVERIFY(g_fenster->speichern().has_value());
    const QList<QByteArray> autos = gespeicherteAutos();
    // Only ticked cars are written: the owned one and the new one, but none of the 84 offers.
    QCOMPARE(autos.size(), 2);
    // Adding a car must leave the record already in the profile unchanged to the byte.
    QCOMPARE(autos[0], eigenesAuto());
    const QByteArray quellsatz = katalogsatz(47);
    QCOMPARE(autos[1].size(), quellsatz.size());
    QCOMPARE(ohneTexte(autos[1]), ohneTexte(quellsatz));
    const auto feld = [&](Autosatz::Feld f) {
        return Textfeld::lesen(reinterpret_cast<const unsigned char*>(autos[1].constData()),
                               autos[1].size(), f.offset, f.breite);
    };
    QCOMPARE(feld(Autosatz::LangerName), QStringLiteral("'00 911 Test"));
    QCOMPARE(feld(Autosatz::KurzerName), QStringLiteral("Test"));
    QCOMPARE(feld(Autosatz::Texturen), QStringLiteral("901"));
    QCOMPARE(feld(Autosatz::Fahreigenschaften), QStringLiteral("901test"));
}

// With every entry in use OK adds nothing: the table never grows past its end.
void TestAutos::neuesAutoBeiVollerTabelle()
{
    // The same filling as in volleTabelle: 118 owned cars and the offers use up all 201 entries
    // before the dialog opens.
    oeffnen(profil(QList<QByteArray>(118, eigenesAuto())));
    QCOMPARE(g_fenster->autos().Autoanzahl(), AutolisteGroesse);
    // OK is pressed with a valid model, so the full table is the only reason for nothing being
    // added. The dialog must still close, as the click below waits for it.
    Dialoghilfe::mitFenster([](QWidget* w) {
        box(w, "Text3", QStringLiteral("One Too Many"));
        knopf(w, "Command1");
    });
    knopf(g_fenster, "Command1");
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(g_fenster->autos().Autoanzahl(), AutolisteGroesse);
    QCOMPARE(liste()->count(), AutolisteGroesse);
}

// Edit Car changes a catalogue car in the table; the file holds it only once it is ticked.
void TestAutos::bearbeitetesAutoErstAngekreuztInDatei()
{
    // Row 84 is the last one, and a profile without cars puts it at the end of the list, where the
    // current row already stands. Its bytes are kept to compare with later.
    const QByteArray katalogauto = katalogsatz(84);
    oeffnen(profil({}));
    const int letztes = liste()->count() - 1;
    QCOMPARE(liste()->currentRow(), letztes);
    Dialoghilfe::mitFenster([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("Auto2"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Car..."));
        // The long name is taken apart again: three characters for the year, one skipped, the rest
        // for the model.
        QCOMPARE(box(w, "Text4"), QStringLiteral("'97"));
        QCOMPARE(box(w, "Text3"), QStringLiteral("911 GT2 race version"));
        QCOMPARE(box(w, "Text1"), QStringLiteral("GT2"));
        QCOMPARE(box(w, "Text2"), QStringLiteral("GT2race"));
        box(w, "Text3", QStringLiteral("911 GT2 Street"));
        box(w, "Text2", QStringLiteral("GT2street"));
        knopf(w, "Command1");
    });
    // In the profile window Command1 adds and Command2 edits; inside the dialogs Command1 is OK
    // and Command2 is Cancel.
    knopf(g_fenster, "Command2");
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(g_fenster->bearbeitetesAuto(), letztes);
    QCOMPARE(liste()->item(letztes)->text(), QStringLiteral("'97 911 GT2 Street"));
    // Editing does not tick the car, so the save below still writes a profile without cars.
    QCOMPARE(liste()->item(letztes)->checkState(), Qt::Unchecked);
    QCOMPARE(g_fenster->autos().Autoliste(letztes).Fahreigenschaften, QStringLiteral("GT2street"));

    QVERIFY(g_fenster->speichern().has_value());
    QCOMPARE(gespeicherteAutos().size(), 0);

    // The second save runs on the same window, so it also shows that the first one left the window
    // able to save again and the edit still in the table.
    liste()->item(letztes)->setCheckState(Qt::Checked);
    QVERIFY(g_fenster->speichern().has_value());
    const QList<QByteArray> autos = gespeicherteAutos();
    QCOMPARE(autos.size(), 1);
    QCOMPARE(ohneTexte(autos[0]), ohneTexte(katalogauto));
    QCOMPARE(Textfeld::lesen(reinterpret_cast<const unsigned char*>(autos[0].constData()),
                             autos[0].size(), Autosatz::LangerName.offset, 50),
             QStringLiteral("'97 911 GT2 Street"));

    // The edit changed this profile's car only: the next profile is offered the catalogue's.
    oeffnen(profil({}));
    QCOMPARE(g_fenster->autos().Autoliste(letztes).Satz, katalogauto);
}

// Edit without a current car shows nothing; Cancel keeps the car as it was, and a long name
// too short for a model leaves the model box empty.
void TestAutos::bearbeitenOhneAenderung()
{
    // The long name is only two characters long, too short to hold a full year, the space and a
    // model.
    oeffnen(profil({eigenesAuto(QStringLiteral("'5"))}));
    liste()->setCurrentRow(-1);
    // Closes a dialog that should not come up; without this handler a wrongly opened one would
    // block the test. reject is called by name because the handler gets a plain QWidget.
    Dialoghilfe::mitFenster([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
    knopf(g_fenster, "Command2");
    QVERIFY(Dialoghilfe::gesehen().isEmpty());

    // The handler above was never used. It has to be dropped, or it would still be waiting when
    // the real dialog opens.
    Dialoghilfe::zuruecksetzen();
    liste()->setCurrentRow(0);
    const QByteArray vorher = g_fenster->autos().Autoliste(0).Satz;
    Dialoghilfe::mitFenster([](QWidget* w) {
        QCOMPARE(box(w, "Text4"), QStringLiteral("'5"));
        QCOMPARE(box(w, "Text3"), QString());
        box(w, "Text3", QStringLiteral("Changed"));
        box(w, "Text5", QStringLiteral("Changed"));
        // Cancel after typing: neither the texts of the entry, the list nor the record may have
        // taken over anything from the boxes.
        knopf(w, "Command2");
    });
    knopf(g_fenster, "Command2");
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(g_fenster->autos().Autoliste(0).LangerName, QStringLiteral("'5"));
    QCOMPARE(g_fenster->autos().Autoliste(0).KurzerName, QStringLiteral("Falke 2.0"));
    QCOMPARE(liste()->item(0)->text(), QStringLiteral("'5"));
    QCOMPARE(g_fenster->autos().Autoliste(0).Satz, vorher);
}
