#include "tst_SaveGames.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Profilbau.h"
#include "Testumgebung.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "base/Daten.h"
#include "profile/Sav.h"
#include "profile/SaveGames.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Shown for a profile without the marker, where the window still opens, and for a damaged one,
// where it does not; the tests tell the two apart by fenster().
const QString NichtKorrekt = QStringLiteral("This File is not correct!");

// A profile opened in the frame from a file of the given name and bytes.
struct Offen
{
    // Declared before the frame so that it is destroyed after it: the folder goes only once the
    // frame working on its file is gone.
    QTemporaryDir ordner;
    Hauptform hauptform;

    Offen(const QString& name, const QByteArray& inhalt)
    {
        Testumgebung::dateiAnlegen(ordner, name, inhalt);
        hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), name);
    }
    ~Offen()
    {
        if (fenster()) {
            Dialoghilfe::antworte(QMessageBox::No);
            hauptform.Schliessen();
        }
    }
    SaveGames* fenster() const { return qobject_cast<SaveGames*>(hauptform.editor()); }
    template <typename T> T* control(const char* name) const
    {
        return Eingabe::kind<T>(fenster(), name);
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files); }
};

// The sample profile stores picture 3; this one differs in that value alone, so a save can be
// compared byte for byte.
QByteArray mitBild(unsigned char bild)
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.bild = bild;
    return Profilbau::profil(werte);
}

using Eingabe::tippen;

// A row outside the visible part has no place to click, so it is scrolled into view first. The
// click goes to the viewport because visualItemRect is given in its coordinates.
void zeileAnklicken(QListWidget* liste, int zeile)
{
    liste->scrollToItem(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(zeile)).center());
}

// The marker among the mission blocks, where the first save would write mission bytes over it.
QByteArray markeInDenMissionen()
{
    // 240 bytes and the leading zero put the letters at 241 to 250, while the first mission block
    // starts at 245, so the two overlap. The lengths 12 and 16 are passed because the literals
    // contain zeros, at which a plain conversion would stop.
    QByteArray datei(240, '\0');
    datei += QByteArray("\0PlayerInfo\0", 12);
    datei += QByteArray("\0\0\0\0\x01\0\0\0\x03\0\0\0Ace\0", 16);
    return datei;
}

} // namespace

void TestSaveGames::init()
{
    // Tests compare the whole message list, so nothing an earlier test recorded or queued may
    // remain.
    Dialoghilfe::zuruecksetzen();
}

void TestSaveGames::cleanup()
{
    // Done here and not at the end of each test, because a failed check returns at once and skips
    // the rest of its function.
    Testumgebung::alleSchliessen();
}

void TestSaveGames::oeffnen()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    QVERIFY(offen.fenster());
    // The caption carries the place of the changed marker.
    QCOMPARE(offen.fenster()->windowTitle(), QStringLiteral("0Ace.sav[*]"));
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QStringLiteral("Ace"));
    QCOMPARE(offen.control<QLineEdit>("Text2")->text(), QStringLiteral("1500"));
    QVERIFY(offen.control<QRadioButton>("OptionBild3")->isChecked());

    auto* level = offen.control<QListWidget>("Level");
    QCOMPARE(level->count(), 35);
    QCOMPARE(level->item(0)->text(), QStringLiteral("Mission 1"));
    QCOMPARE(level->item(34)->text(), QStringLiteral("Completed"));
    QCOMPARE(level->currentRow(), 5);

    auto* autos = offen.control<QListWidget>("ListAutobesitz");
    // The three owned cars, ticked, then the 84 catalogue cars, none of them ticked.
    QCOMPARE(autos->count(), 3 + 84);
    QCOMPARE(autos->item(2)->text(), QStringLiteral("'88 Merlin Turbo Cabriolet"));
    for (int i = 0; i < autos->count(); ++i)
        QCOMPARE(autos->item(i)->checkState(), i < 3 ? Qt::Checked : Qt::Unchecked);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// The box takes the name from the file name, not from the stored "Ace", and drops the first
// character even when it is no digit, so "Ace" becomes "ce".
void TestSaveGames::nameOhneBildziffer()
{
    Offen offen(QStringLiteral("Ace.sav"), Profilbau::beispielprofil());
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QStringLiteral("ce"));
}

void TestSaveGames::klickAufBildSetztKnopf()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    // The picture itself can be clicked and selects its button; the buttons exclude each other, so
    // the one chosen by the file goes off.
    QTest::mouseClick(offen.control<QWidget>("ImageBild5"), Qt::LeftButton);
    QVERIFY(offen.control<QRadioButton>("OptionBild5")->isChecked());
    QVERIFY(!offen.control<QRadioButton>("OptionBild3")->isChecked());
}

void TestSaveGames::speichernBenenntUm()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen(),
             QStringList{Dokument::umbenennungsMeldung(QStringLiteral("0Ace.sav"),
                                                       QStringLiteral("3Ace.sav"))});
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("3Ace.sav")});
    const QByteArray gespeichert = Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav")));
    QCOMPARE(gespeichert, Profilbau::beispielprofil());

    // The file this window just wrote is its own: saving again is no collision.
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))), gespeichert);
}

void TestSaveGames::bildUeber8()
{
    // A stored 9 is shown as picture 0. The save writes that 0, and since the opened name already
    // begins with 0 the path stays the same.
    Offen offen(QStringLiteral("0Ace.sav"), mitBild(9));
    QVERIFY(offen.control<QRadioButton>("OptionBild0")->isChecked());
    QVERIFY(offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::meldungen().isEmpty()); // same path: no rename message
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("0Ace.sav"))), mitBild(0));
}

void TestSaveGames::nameBleibtImOrdner_data()
{
    // The rows show the rule: slashes, backslashes and dots are dropped and the rest is cut to
    // eight characters, so "../up/x" gives "upx" and "Maximilian1" gives "Maximili".
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("name");
    QTest::newRow("11 characters") << "Maximilian1"
                                   << "Maximili";
    QTest::newRow("slash") << "../up/x"
                           << "upx";
    QTest::newRow("backslash") << "..\\x"
                               << "x";
    QTest::newRow("dots") << "J.R."
                          << "JR";
}

// The typed name is made safe for a file name, stored, and comes back whole when reopened.
void TestSaveGames::nameBleibtImOrdner()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, name);
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    tippen(offen.control<QLineEdit>("Text1"), eingabe);
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());

    // After the save the box shows the name as stored, no longer as typed.
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), name);
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("3") + name + QStringLiteral(".sav")});
    // Input such as "../" must not lead out of the folder the profile was opened from.
    QCOMPARE(QFileInfo(Daten::Pfad).absolutePath(),
             QFileInfo(offen.ordner.path()).absoluteFilePath());
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.name = name.toLatin1();
    QCOMPARE(Testumgebung::dateiLesen(Daten::Pfad), Profilbau::profil(werte));

    // The close asks its question even though everything is saved; an answer left over would fail
    // the last check of this test.
    Dialoghilfe::antworte(QMessageBox::No);
    offen.hauptform.Schliessen();
    offen.hauptform.dateiOeffnen(offen.ordner.path() + u'/',
                                 QStringLiteral("3") + name + QStringLiteral(".sav"));
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), name);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestSaveGames::nameOhneBleibendeZeichen_data()
{
    QTest::addColumn<QString>("eingabe");
    // None of its letters is in Windows-1252, the code page here and on most Windows systems.
    QTest::newRow("letters the code page lacks") << QString::fromUtf8("\xD0\x96\xD1\x83\xD0\xBA");
    QTest::newRow("only what a file name cannot hold") << QStringLiteral("../\\:*");
    QTest::newRow("blanks around nothing") << QStringLiteral("  ?  ");
}

// A name of which nothing would be stored is refused: the profile keeps its file and its name,
// and the box what the user typed.
void TestSaveGames::nameOhneBleibendeZeichen()
{
    QFETCH(QString, eingabe);
    Offen offen(QStringLiteral("3Ace.sav"), Profilbau::beispielprofil());
    // Typed as a keyboard of that script sends it: keyClicks knows only ASCII keys.
    QLineEdit* box = offen.control<QLineEdit>("Text1");
    box->setFocus();
    box->selectAll();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, eingabe, Qt::NoModifier);
    QVERIFY(box->isModified());
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    // The box as its label shows it.
    QVERIFY2(Dialoghilfe::meldungen().value(0).contains(QStringLiteral("can not be saved: Name: "
                                                                       "the profile name \"") +
                                                        eingabe +
                                                        QStringLiteral("\" would be stored empty")),
             qPrintable(Dialoghilfe::meldungen().value(0)));
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("3Ace.sav")});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))),
             Profilbau::beispielprofil());
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), eingabe);

    Dialoghilfe::antworte(QMessageBox::No);
    offen.hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// A save without edits writes the missions, the money and the name as the file holds them,
// even where they differ from what the window would write: a stored name that is not the
// file's, and mission bytes that are not the editor's own.
void TestSaveGames::unberuehrteFelderBleiben()
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.name = "Bob";
    QByteArray datei = Profilbau::profil(werte);
    // The block of mission n starts at 245 + (n - 1) * 240 and begins with its flag, so mission 8
    // has its flag at 1925.
    datei[245] = char(0x80);         // mission 1 completed, in a form of its own
    datei[245 + 240 + 3] = char(99); // mission 2, a byte the editor would rewrite
    datei[245 + 7 * 240] = char(7);  // mission 8, a flag after the first 0 flag
    // The name begins with 3 like the stored picture, so no rename gets in the way. The box says
    // "Ace" while the file stores "Bob"; only an edit of the box may replace the stored name.
    Offen offen(QStringLiteral("3Ace.sav"), datei);
    // Progress counts the flags up to the first 0: the 0x80 of mission 1 counts, the 0 of mission
    // 6 ends the count at 5, and the 7 of mission 8 is not reached.
    QCOMPARE(offen.control<QListWidget>("Level")->currentRow(), 5);
    QVERIFY(offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::meldungen().isEmpty());
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))), datei);
}

void TestSaveGames::fremdeDateiBleibt()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    const QByteArray fremd("another profile");
    Testumgebung::dateiAnlegen(offen.ordner, QStringLiteral("3Ace.sav"), fremd);

    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{Dokument::speicherfehlerMeldung(
                                           offen.pfad(QStringLiteral("3Ace.sav")),
                                           QStringLiteral("a file of that name already exists"))});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))), fremd);
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("0Ace.sav"))),
             Profilbau::beispielprofil());
}

// A save whose write failed made no file of this window's: a file that later appears under
// that name belongs to someone else.
void TestSaveGames::fehlgeschlagenesSpeichernBeanspruchtNichts()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    const QString ordner = offen.ordner.path();
    QVERIFY(QDir(ordner).removeRecursively());
    // On Windows a folder goes only once the editor's watch of the file in it has let go.
    QTRY_VERIFY(!QFileInfo::exists(ordner));
    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
    Dialoghilfe::antworte(QMessageBox::Ok); // the failure
    QVERIFY(!offen.hauptform.Speichern());

    QVERIFY(QDir().mkpath(ordner));
    const QByteArray fremd("another profile");
    Testumgebung::dateiAnlegen(offen.ordner, QStringLiteral("3Ace.sav"), fremd);
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen().last(),
             Dokument::speicherfehlerMeldung(offen.pfad(QStringLiteral("3Ace.sav")),
                                             QStringLiteral("a file of that name already exists")));
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))), fremd);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// A profile renamed again and again stays one profile, under its latest name, and the window's
// title names it: each save removes the name the window last wrote, not only the one opened.
void TestSaveGames::eigeneDateienSindKeineKollision()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    const std::pair<const char*, const char*> schritte[] = {
        {"ImageBild3", "3Ace.sav"}, {"ImageBild5", "5Ace.sav"}, {"ImageBild3", "3Ace.sav"}};
    for (const auto& [bild, name] : schritte) {
        QTest::mouseClick(offen.control<QWidget>(bild), Qt::LeftButton);
        Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
        QVERIFY2(offen.hauptform.Speichern(), bild);
        QCOMPARE(offen.dateien(), QStringList{QString::fromLatin1(name)});
        QCOMPARE(offen.fenster()->windowTitle(), QString::fromLatin1(name) + QStringLiteral("[*]"));
    }
    QCOMPARE(Dialoghilfe::meldungen().size(), 3);
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))),
             Profilbau::beispielprofil());
    // Each removed name kept its copy.
    QCOMPARE(Sicherungen::liste(offen.pfad(QStringLiteral("5Ace.sav"))).size(), 1);
}

void TestSaveGames::entfernterNameGehoertNichtMehrDazu_data()
{
    QTest::addColumn<QByteArray>("neu"); // what another program puts at the removed name
    QTest::newRow("made anew by another program") << QByteArray("another profile");
    QTest::newRow("still gone") << QByteArray();
}

// The rename removed the opened file; a file that appears under its name later is not the one
// this window read, and renaming back must not replace it.
void TestSaveGames::entfernterNameGehoertNichtMehrDazu()
{
    QFETCH(QByteArray, neu);
    Offen offen(QStringLiteral("3Ace.sav"), Profilbau::beispielprofil());
    QTest::mouseClick(offen.control<QWidget>("ImageBild5"), Qt::LeftButton);
    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("5Ace.sav")});
    if (!neu.isEmpty()) Testumgebung::dateiAnlegen(offen.ordner, QStringLiteral("3Ace.sav"), neu);

    QTest::mouseClick(offen.control<QWidget>("ImageBild3"), Qt::LeftButton);
    if (!neu.isEmpty()) Dialoghilfe::antworte(QMessageBox::Ok); // the refusal
    QCOMPARE(offen.hauptform.Speichern(), neu.isEmpty());

    QVERIFY(Dialoghilfe::allesBeantwortet());
    if (neu.isEmpty()) {
        QCOMPARE(Dialoghilfe::meldungen().size(), 1);
        QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))),
                 Profilbau::beispielprofil());
        // The name the window last wrote went: one profile.
        QCOMPARE(offen.dateien(), QStringList{QStringLiteral("3Ace.sav")});
    } else {
        QCOMPARE(
            Dialoghilfe::meldungen().last(),
            Dokument::speicherfehlerMeldung(offen.pfad(QStringLiteral("3Ace.sav")),
                                            QStringLiteral("a file of that name already exists")));
        QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("3Ace.sav"))), neu);
        QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("5Ace.sav"))), mitBild(5));
    }
}

void TestSaveGames::ohneMarkeWirdNichtsGeschrieben()
{
    QByteArray datei = Profilbau::beispielprofil();
    datei.replace("PlayerInfo", "PlayerInfx");
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(QStringLiteral("0Ace.sav"), datei);
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{NichtKorrekt});
    QVERIFY(offen.fenster());
    // No owned cars can be read; the catalogue cars are offered all the same.
    QCOMPARE(offen.control<QListWidget>("ListAutobesitz")->count(), 84);

    offen.control<QRadioButton>("OptionBild4")->setChecked(true);
    Dialoghilfe::antworte(QMessageBox::Ok); // the save's failure
    QVERIFY(!offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen().size(), 2);
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("0Ace.sav")});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("0Ace.sav"))), datei);
}

void TestSaveGames::ohneMarkeMeldetFehlschlag_data()
{
    QTest::addColumn<bool>("schliessen");
    QTest::newRow("Save") << false;
    QTest::newRow("Yes in Save Changes?") << true;
}

// A save that writes nothing says so, and the close question keeps the window with the edits.
void TestSaveGames::ohneMarkeMeldetFehlschlag()
{
    QFETCH(bool, schliessen);
    QByteArray datei = Profilbau::beispielprofil();
    datei.replace("PlayerInfo", "PlayerInfx");
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(QStringLiteral("0Ace.sav"), datei);
    QTest::mouseClick(offen.control<QWidget>("ImageBild4"), Qt::LeftButton);

    QStringList erwartet{NichtKorrekt};
    if (schliessen) {
        Dialoghilfe::antworte(QMessageBox::Yes);
        erwartet << QStringLiteral("Save Changes?");
    }
    Dialoghilfe::antworte(QMessageBox::Ok);
    erwartet << Dokument::speicherfehlerMeldung(
        offen.pfad(QStringLiteral("0Ace.sav")),
        QStringLiteral("the profile has no \"PlayerInfo\" marker, so nothing says "
                       "where its cars, money and name lie"));
    if (schliessen) {
        offen.hauptform.Schliessen();
        QCOMPARE(Daten::Abbruch, Daten::Wahr);
    } else {
        QVERIFY(!offen.hauptform.Speichern());
    }

    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), erwartet);
    QVERIFY(offen.fenster());
    QVERIFY(offen.control<QRadioButton>("OptionBild4")->isChecked());
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("0Ace.sav")});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("0Ace.sav"))), datei);
}

void TestSaveGames::kaputtesProfilOhneFenster_data()
{
    QTest::addColumn<QByteArray>("datei");
    // 9000 bytes keep all the missions, which end at 245 + 34 * 240 = 8405, and cut into what
    // follows them.
    QTest::newRow("ends inside the first car") << Profilbau::beispielprofil().left(9000);
    QTest::newRow("marker in the missions") << markeInDenMissionen();
}

void TestSaveGames::kaputtesProfilOhneFenster()
{
    QFETCH(QByteArray, datei);
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(QStringLiteral("0Ace.sav"), datei);
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{NichtKorrekt});
    QVERIFY(!offen.fenster());

    // With no editor open there is nothing to save: Speichern reports success and leaves the file
    // alone.
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("0Ace.sav")});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad(QStringLiteral("0Ace.sav"))), datei);
}

void TestSaveGames::schliessfrageSpeichertNichtZuerst()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    // A save would drop the slash, so finding "a/b" unchanged after Cancel shows that the question
    // comes before any saving.
    tippen(offen.control<QLineEdit>("Text1"), QStringLiteral("a/b"));
    Dialoghilfe::antworte(QMessageBox::Cancel);
    offen.hauptform.Schliessen();
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QStringLiteral("a/b"));
    QCOMPARE(offen.dateien(), QStringList{QStringLiteral("0Ace.sav")});
}

void TestSaveGames::auszug()
{
    Testumgebung::bildLaden(Profilbau::beispielprofil());
    Daten::Dateiname = QStringLiteral("0Ace.sav");
    const Auszug auszug = SavAuszug();
    QVERIFY(auszug);
    QCOMPARE(auszug->felder()[QStringLiteral("name")].toString(), QStringLiteral("Ace"));
    QCOMPARE(auszug->felder()[QStringLiteral("money")].toInteger(), 1500);
    QCOMPARE(auszug->felder()[QStringLiteral("picture")].toInt(), 3);
    QCOMPARE(auszug->felder()[QStringLiteral("progress")].toInt(), 5);
    const QJsonArray autos = auszug->felder()[QStringLiteral("cars")].toArray();
    QCOMPARE(autos.size(), 3);
    QCOMPARE(autos[1].toObject()[QStringLiteral("shortName")].toString(),
             QStringLiteral("Strix S"));
    QCOMPARE(autos[1].toObject()[QStringLiteral("drivingProperties")].toString(),
             QStringLiteral("strixS24"));

    Testumgebung::bildLaden(Profilbau::beispielprofil().left(9000));
    QCOMPARE(SavAuszug().error(), NichtKorrekt);
    Testumgebung::bildLaden(markeInDenMissionen());
    QCOMPARE(SavAuszug().error(), NichtKorrekt);
}

// One window filled again for another profile forgets the first one: its cars, its picture,
// the user's edits.
void TestSaveGames::erneutFuellen()
{
    QTemporaryDir ordner;
    Daten::Ladeverzeichnis = ordner.path() + u'/';
    Daten::Ladepfad = ordner.filePath(QStringLiteral("5Ace.sav"));
    Testumgebung::bildLaden(mitBild(5));
    Daten::Dateiname = QStringLiteral("5Ace.sav");
    std::unique_ptr<SaveGames> fenster(Testumgebung::oeffnen<SaveGames>());
    QVERIFY(fenster);
    tippen(fenster->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Zed"));
    tippen(fenster->findChild<QLineEdit*>(QStringLiteral("Text2")), QStringLiteral("7"));
    QVERIFY(fenster->geaendert());

    Profilbau::Profilwerte werte;
    werte.fortschritt = 2;
    werte.autos = {Profilbau::beispielwerte().autos[2]};
    werte.geld = 42;
    werte.bild = 9;
    werte.name = "Bob";
    Testumgebung::bildLaden(Profilbau::profil(werte));
    Daten::Dateiname = QStringLiteral("0Bob.sav");
    QVERIFY(fenster->fuellen());

    QVERIFY(!fenster->geaendert());
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
             QStringLiteral("Bob"));
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("42"));
    QVERIFY(fenster->findChild<QRadioButton*>(QStringLiteral("OptionBild0"))->isChecked());
    QCOMPARE(fenster->findChild<QListWidget*>(QStringLiteral("Level"))->currentRow(), 2);
    auto* autos = fenster->findChild<QListWidget*>(QStringLiteral("ListAutobesitz"));
    QCOMPARE(autos->count(), 1 + 84);
    QCOMPARE(autos->item(0)->text(), QStringLiteral("'88 Merlin Turbo Cabriolet"));

    const Speicherergebnis ergebnis = fenster->speichern();
    QVERIFY(ergebnis);
    QCOMPARE(*ergebnis, QStringLiteral("0Bob.sav"));
    werte.bild = 0;
    QCOMPARE(Testumgebung::bildAuslesen(Daten::Dateilaenge + 1), Profilbau::profil(werte));
}

void TestSaveGames::geaendertFolgtDemBenutzer_data()
{
    QTest::addColumn<QString>("feld");
    QTest::newRow("name") << "Text1";
    QTest::newRow("money") << "Text2";
    QTest::newRow("mission") << "Level";
    QTest::newRow("picture") << "ImageBild6";
    QTest::newRow("car ticked") << "ListAutobesitz";
}

// Filling is no edit; each control the user changes is.
void TestSaveGames::geaendertFolgtDemBenutzer()
{
    QFETCH(QString, feld);
    Offen offen(QStringLiteral("3Ace.sav"), Profilbau::beispielprofil());
    // The list must be laid out before a row in it can be clicked, so the window is really shown
    // here.
    offen.hauptform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&offen.hauptform));
    SaveGames* fenster = offen.fenster();
    QVERIFY(!fenster->geaendert());
    QWidget* steuerelement = fenster->findChild<QWidget*>(feld);
    // Level is a QListWidget too and must be tested before the general list case. Row 0 differs
    // from the current row 5, and item 10 lies past the three ticked cars, so both actions really
    // change something.
    if (auto* box = qobject_cast<QLineEdit*>(steuerelement))
        tippen(box, QStringLiteral("1"));
    else if (feld == QLatin1String("Level"))
        zeileAnklicken(qobject_cast<QListWidget*>(steuerelement), 0);
    else if (auto* liste = qobject_cast<QListWidget*>(steuerelement))
        liste->item(10)->setCheckState(Qt::Checked);
    else
        QTest::mouseClick(steuerelement, Qt::LeftButton);
    QVERIFY(fenster->geaendert());
}
