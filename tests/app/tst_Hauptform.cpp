/*
 * Drives the main window, the file access and the command line runs with real files in temporary
 * folders. Most tests use a one-box test kind over the first four bytes of a file. They queue the
 * answers in Dialoghilfe first, because a question is answered while the call that raises it still
 * runs, then compare the Daten globals, the dialogs seen and the bytes on disk. MitOffenerDatei
 * gives many of them the same start: a file open in its editor with a change not yet saved.
 * Globals, writer counter and queued answers outlive a test, so init() resets them before each
 * one.
 */
#include "tst_Hauptform.h"

#include "Dialoghilfe.h"
#include "Festarten.h"
#include "Groessengrenze.h"
#include "Testart.h"
#include "Testumgebung.h"
#include "app/cli/Aenderungslauf.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Einstellungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/StdDialoge.h"
#include "base/Daten.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Daten;

namespace {

// A caption as the user reads it, without the mark of its access key.
QString ohneTaste(QString text)
{
    // Takes out every ampersand: "&File" becomes "File". The text is passed by value, so the
    // caller's caption stays as it was.
    return text.remove(u'&');
}

// Holds the test kind alone, so a main window built with it treats any other extension as unknown.
const std::vector<Dateiart> testtabelle()
{
    return {Testart::zeile()};
}

// With the closing slash that Ladeverzeichnis and the stored folder setting carry as well.
QString ordnerVon(const QTemporaryDir& ordner)
{
    return ordner.path() + QLatin1Char('/');
}

// A main window with the test kind, and a file "a.tst" open in it.
struct MitOffenerDatei
{
    // The order of the members matters: the file needs the folder, and the window is destroyed
    // before the folder is removed.
    QTemporaryDir ordner;
    QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("a.tst"), "abcdXYZ");
    Hauptform hauptform{testtabelle()};

    MitOffenerDatei()
    {
        // Opening fills the box with "abcd", the first four of the seven bytes.
        hauptform.dateiOeffnen(ordnerVon(ordner), QStringLiteral("a.tst"));
        // Changes only the box. Until something saves, the disk still holds "abcdXYZ", and tests
        // tell by that whether a write took place.
        Testart::box()->setText(QStringLiteral("wxyz"));
    }
    bool offen() const { return hauptform.editorFenster(QStringLiteral("Testfenster")); }
    // Reads the file anew at each call, so it shows the disk and not the image in memory.
    QByteArray aufPlatte() const { return Testumgebung::dateiLesen(pfad); }
};

} // namespace

void TestHauptform::init()
{
    Dialoghilfe::zuruecksetzen();
    // Counts the calls of the test kind's writer, which moves the box into the image; several
    // tests compare it with an exact number.
    Testart::schreiberAufrufe = 0;
    Testart::schreiberVerweigert = false;
    // As at start: nothing opened yet.
    Pfad.clear();
    Ladepfad.clear();
    Dateiname.clear();
    Endung.clear();
    aktivesFenster.clear();
    Dateilaenge = 0;
    Abbruch = Falsch;
    Err.loeschen();
}

void TestHauptform::ladeschritt()
{
    // The menus as specified: no file opened before.
    for (const QString& pfad : Einstellungen::zuletztGeoeffnet())
        Einstellungen::zuletztEntfernen(pfad);
    // Without a table the window takes the product's own kinds.
    Hauptform hauptform;
    hauptform.show();
    // Lets the pending layout and show events run, so that the size compared at the end is the
    // final one.
    QCoreApplication::processEvents();
    QCOMPARE(hauptform.windowTitle(), QStringLiteral("Brevanto File-Editor 1.1"));
    // Each menu becomes one line such as "Edit: Undo, Redo, -, Revert", so texts and order are
    // compared in one go.
    QStringList menues;
    for (QAction* menue : hauptform.menuBar()->actions()) {
        QStringList eintraege;
        // Undo, Redo and Revert wait for a window with a history.
        const bool bearbeiten = menue->menu()->objectName() == QLatin1String("BearbeitenMNU");
        for (QAction* eintrag : menue->menu()->actions()) {
            // In the Edit menu only the separator is enabled at this point; in the other menus
            // every entry is.
            QCOMPARE(eintrag->isEnabled(), eintrag->isSeparator() || !bearbeiten);
            // Some styles draw a separator's text beside its line.
            if (eintrag->isSeparator())
                QVERIFY2(eintrag->text().isEmpty(), qPrintable(eintrag->objectName()));
            eintraege << (eintrag->isSeparator() ? QStringLiteral("-")
                                                 : ohneTaste(eintrag->text()));
        }
        menues << ohneTaste(menue->text()) + QStringLiteral(": ") +
                      eintraege.join(QStringLiteral(", "));
    }
    QCOMPARE(
        menues,
        QStringList(
            {QStringLiteral("File: Open..., Close, Save, Show Changes..., Reload Automatically, "
                            "Restore Backup..., Exit"),
             QStringLiteral("Edit: Undo, Redo, -, Revert"),
             QStringLiteral("Help: Concise, -, Website, eMail, -, Language, Info...")}));
    // Looks the objects up by name anywhere below the main window. Only their presence is checked
    // here.
    for (const char* name :
         {"DateiMNU", "OeffnenMNU", "SchliessenMNU", "SpeichernMNU", "BeendenMNU", "HilfeMNU",
          "KurzanleitungMNU", "Strich1", "WebsiteMNU", "eMailMNU", "Strich2", "InfoMNU",
          "BearbeitenMNU", "RueckgaengigMNU", "WiederholenMNU", "Strich3", "ZuruecksetzenMNU"})
        QVERIFY2(hauptform.findChild<QObject*>(QLatin1String(name)), name);
    QCOMPARE(hauptform.mdiBereich()->size(), QSize(657, 521));
}

void TestHauptform::endung_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QString>("endung");
    // The extension comes out in lower case, ready for comparison with the table; the file name
    // keeps its case.
    QTest::newRow("gross geschrieben") << "/spiel/profile.SAV"
                                       << "profile.SAV"
                                       << "sav";
    // Without any dot in the path, the name itself serves as the extension, so a file called just
    // "sim" gets its kind.
    QTest::newRow("ohne Punkt") << "/spiel/daten/sim"
                                << "sim"
                                << "sim";
    // The extension is what follows the last dot of the whole path, even if that dot is in a
    // folder name. The result "dir/records" matches no kind.
    QTest::newRow("Punkt nur im Ordner") << "/spiel/my.dir/records"
                                         << "records"
                                         << "dir/records";
    // The last of several dots counts.
    QTest::newRow("zwei Punkte") << "/spiel/a.b.trk"
                                 << "a.b.trk"
                                 << "trk";
#ifdef Q_OS_WIN
    // Both separators may be mixed in one path. This holds for Windows only, since elsewhere a
    // backslash is an ordinary character of a name.
    QTest::newRow("Laufwerk und Backslashes") << "C:\\Spiele\\Brevanto/Profile\\3Ace.sav"
                                              << "3Ace.sav"
                                              << "sav";
#endif
}

void TestHauptform::endung()
{
    QFETCH(QString, pfad);
    QFETCH(QString, dateiname);
    QFETCH(QString, endung);
    QCOMPARE(Dateizugriff::dateiname(pfad), dateiname);
    QCOMPARE(Dateizugriff::endung(pfad), endung);
}

void TestHauptform::oeffnenPerDialog()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("r.tst"), "abcd");
    // The dialog is expected to start in this folder, which is compared further down.
    Einstellungen::letztesVerzeichnisSetzen(ordnerVon(ordner));
    // The filters come from the rows: a fifth kind shows with its own.
    std::vector<Dateiart> tabelle = Festarten::tabelle();
    tabelle.push_back(Testart::zeile());
    Hauptform hauptform(tabelle);

    // The real dialog, to check how it is set up.
    Dialoghilfe::echteDialoge(true);
    // Filled inside the handler and compared after Oeffnen() has returned, when the dialog no
    // longer exists.
    QString startordner;
    QStringList filter;
    // Prepared before Oeffnen(), which does not return until the dialog has been closed.
    Dialoghilfe::mitFenster([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open..."));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        startordner = dialog->directory().absolutePath();
        filter = dialog->nameFilters();
        // The first filter, which covers all kinds together, is the one selected at the start.
        QCOMPARE(dialog->selectedNameFilter(), filter.value(0));
        dialog->selectFile(pfad);
        // Queued, so that this handler returns first and the dialog is accepted from its own event
        // loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    hauptform.Oeffnen();

    QCOMPARE(startordner, ordner.path());
    // Five rows give six filters: one for all formats, then one for each row in table order.
    QCOMPARE(filter,
             QStringList({QStringLiteral("All available Formats (*.trk *.rpl *.sav *.sim *.tst)"),
                          QStringLiteral("Records (*.trk)"), QStringLiteral("Replays (*.rpl)"),
                          QStringLiteral("Saved Games (*.sav)"),
                          QStringLiteral("Car-Drivingproperties-Files (*.sim)"),
                          QStringLiteral("Test files (*.tst)")}));
    // The four kinds alone give the filter list of the open dialog, exactly.
    QCOMPARE(
        Dispatch::filterliste(Festarten::tabelle()),
        QStringLiteral("All available Formats (*.trk;*.rpl;*.sav;*.sim)|*.trk;*.rpl;*.sav;*.sim|"
                       "Records (*.trk)|*.trk|Replays (*.rpl)|*.rpl|Saved Games (*.sav)|*.sav|"
                       "Car-Drivingproperties-Files (*.sim)|*.sim"));
    QVERIFY(hauptform.editorFenster(QStringLiteral("Testfenster")));
    // The globals are compared one by one because the other parts of the program read the open
    // file from them.
    QCOMPARE(aktivesFenster, QStringLiteral("Testfenster"));
    QCOMPARE(Pfad, pfad);
    QCOMPARE(Ladepfad, pfad);
    QCOMPARE(Ladeverzeichnis, ordnerVon(ordner));
    QCOMPARE(Dateiname, QStringLiteral("r.tst"));
    // Dateilaenge is the index of the last byte, not the number of bytes: four bytes give 3.
    QCOMPARE(Dateilaenge, 3);
    QCOMPARE(Testart::box()->text(), QStringLiteral("abcd"));

    // Cancelling the next dialog closes the editor (No) and opens nothing; the setting stays.
    Dialoghilfe::antworte(QMessageBox::No);
    Dialoghilfe::dialogAbbrechen();
    hauptform.Oeffnen();
    QVERIFY(!hauptform.editorFenster(QStringLiteral("Testfenster")));
    QVERIFY(aktivesFenster.isEmpty());
    // Only a successful choice may change the stored folder.
    QCOMPARE(Einstellungen::letztesVerzeichnis(), ordnerVon(ordner));
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// The product's rows start with the four specified kinds, in the order Close closes them;
// a further kind comes after them.
void TestHauptform::festeArtenZuerst()
{
    const std::vector<Dateiart>& fest = Festarten::tabelle();
    // Guards the loop below, which reads the product's table at the positions of the fixed one.
    QVERIFY(Dispatch::tabelle().size() >= fest.size());
    for (size_t i = 0; i < fest.size(); ++i) {
        const Dateiart& zeile = Dispatch::tabelle()[i];
        QCOMPARE(zeile.endung, fest[i].endung);
        QCOMPARE(zeile.fenster, fest[i].fenster);
        QCOMPARE(zeile.filtertitel, fest[i].filtertitel);
        QCOMPARE(zeile.speichertZuerst, fest[i].speichertZuerst);
        QCOMPARE(zeile.benenntUm, fest[i].benenntUm);
        // Functions cannot be compared for equality, so it is only checked that the row has both.
        QVERIFY(zeile.erzeugen && zeile.auszug);
    }
}

void TestHauptform::artNachEndung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bekannt");
    QTest::newRow("gross geschrieben") << "A.TST" << true;
    // The whole name is the extension here, so this file opens in the test window.
    QTest::newRow("ohne Punkt") << "tst" << true;
    // The extension becomes "dir/records", which no row has.
    QTest::newRow("Punkt nur im Ordner") << "my.dir/records" << false;
    QTest::newRow("fremde Endung") << "x.xyz" << false;
}

void TestHauptform::artNachEndung()
{
    QFETCH(QString, name);
    QFETCH(bool, bekannt);
    QTemporaryDir ordner;
    // A dot in the temporary folder's path would become part of the extension of a name without
    // one, and the row with "tst" would then fail for the wrong reason.
    QVERIFY(!ordner.path().contains(u'.'));
    const QByteArray inhalt("1234567");
    const QString pfad = Testumgebung::dateiAnlegen(ordner, name, inhalt);
    Hauptform hauptform(testtabelle());
    // An unknown kind brings up a message. Its answer has to be waiting before the file is opened.
    if (!bekannt) Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(pfad);

    // The pointer is turned into a bool, since QCOMPARE wants both sides of one type.
    QCOMPARE(bool(hauptform.editorFenster(QStringLiteral("Testfenster"))), bekannt);
    // The name is taken over for an unknown kind as well; Save relies on the open file being
    // known.
    QCOMPARE(Dateiname, QFileInfo(pfad).fileName());
    if (!bekannt) {
        QCOMPARE(Dialoghilfe::gesehen().value(0).text, QStringLiteral("Unknow File Type!"));
        QCOMPARE(Dialoghilfe::gesehen().value(0).titel, QStringLiteral("Error!"));
        QVERIFY(aktivesFenster.isEmpty());
        // The image holds the file, and Save writes it back unchanged.
        QFile::remove(pfad);
        // Gone since it was read: Save asks before it puts the file there again.
        Dialoghilfe::antworte(QMessageBox::Yes);
        QVERIFY(hauptform.Speichern());
        // The file was deleted above, so these bytes can only have come from the image.
        QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
    } else {
        // Closing asks even though nothing was typed, so an answer is needed here too.
        Dialoghilfe::antworte(QMessageBox::No);
        hauptform.Schliessen();
    }
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::leereDatei()
{
    QTemporaryDir ordner;
    const QString pfad =
        Testumgebung::dateiAnlegen(ordner, QStringLiteral("leer.xyz"), QByteArray());
    Hauptform hauptform(testtabelle());
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(pfad);
    // Index of the last byte again: with no bytes at all it is -1, and Save has to take that as
    // zero bytes to write.
    QCOMPARE(Dateilaenge, -1);
    // No further answer is queued: saving an empty file must succeed without a question.
    QVERIFY(hauptform.Speichern());
    QVERIFY(QFileInfo::exists(pfad));
    QCOMPARE(QFileInfo(pfad).size(), 0);
}

void TestHauptform::kuerzereNachLaengerer()
{
    QTemporaryDir ordner;
    const QString lang =
        Testumgebung::dateiAnlegen(ordner, QStringLiteral("lang.xyz"), "0123456789");
    const QString kurz = Testumgebung::dateiAnlegen(ordner, QStringLiteral("kurz.tst"), "ab");
    Hauptform hauptform(testtabelle());
    // For the message about the unknown extension of the longer file.
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(lang);
    // No question comes in between, as the unknown kind had no editor window to close.
    hauptform.pfadOeffnen(kurz);
    // The reader sees what the longer file left behind the shorter one's end...
    QCOMPARE(Testart::box()->text(), QStringLiteral("ab23"));
    // Two bytes, so the last index is 1, although the image still holds bytes of the longer file
    // behind them.
    QCOMPARE(Dateilaenge, 1);
    // ...but Save writes only the file's own bytes.
    Testart::box()->setText(QStringLiteral("XYZW"));
    QVERIFY(hauptform.Speichern());
    // Of the four characters in the box, only the first two lie within the file's length, so "ZW"
    // is not written.
    QCOMPARE(Testumgebung::dateiLesen(kurz), QByteArray("XY"));
    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}

void TestHauptform::schliessfrageBeimOeffnen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("bleibtOffen");
    QTest::addColumn<QByteArray>("aufPlatte");
    // The box covers the first four bytes: "wxyz" replaces "abcd", and the tail "XYZ" is carried
    // over unchanged.
    QTest::newRow("Ja") << int(QMessageBox::Yes) << false << QByteArray("wxyzXYZ");
    QTest::newRow("Nein") << int(QMessageBox::No) << false << QByteArray("abcdXYZ");
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << true << QByteArray("abcdXYZ");
}

void TestHauptform::schliessfrageBeimOeffnen()
{
    QFETCH(int, antwort);
    QFETCH(bool, bleibtOffen);
    QFETCH(QByteArray, aufPlatte);
    MitOffenerDatei f;
    Dialoghilfe::antworte(QMessageBox::StandardButton(antwort));
    // The file dialog follows only if closing was not called off. Queued in the Cancel case, it
    // would be left over and the check for unused answers would fail.
    if (!bleibtOffen) Dialoghilfe::dialogAbbrechen();
    f.hauptform.Oeffnen();

    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::gesehen().value(0).text, QStringLiteral("Save Changes?"));
    QVERIFY(Dialoghilfe::gesehen().value(0).titel.isEmpty());
    // Without Cancel the question is followed by the dialog; with Cancel nothing follows.
    QCOMPARE(Dialoghilfe::gesehen().size(), bleibtOffen ? 1 : 2);
    QCOMPARE(f.offen(), bleibtOffen);
    // Abbruch tells whether the user called the closing off; after Yes and No it has to be false.
    QCOMPARE(Abbruch, bleibtOffen ? Wahr : Falsch);
    QCOMPARE(aktivesFenster, bleibtOffen ? QStringLiteral("Testfenster") : QString());
    QCOMPARE(f.aufPlatte(), aufPlatte);
    // The window stored its box before asking, whatever the answer.
    QVERIFY(Testart::schreiberAufrufe >= 1);
    // Cancel left the editor open. It is closed here without saving, with its question answered in
    // advance.
    if (bleibtOffen) {
        Dialoghilfe::antworte(QMessageBox::No);
        f.hauptform.Schliessen();
    }
}

void TestHauptform::schliessfrageBeimBeenden_data()
{
    // The same three answers must have the same effect on window and file, whichever way the
    // question was reached.
    schliessfrageBeimOeffnen_data();
}

void TestHauptform::schliessfrageBeimBeenden()
{
    QFETCH(int, antwort);
    QFETCH(bool, bleibtOffen);
    QFETCH(QByteArray, aufPlatte);
    MitOffenerDatei f;
    // Shown first, because visibility is what tells below whether Beenden() went through.
    f.hauptform.show();
    Dialoghilfe::antworte(QMessageBox::StandardButton(antwort));
    f.hauptform.Beenden();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(f.hauptform.isVisible(), bleibtOffen);
    QCOMPARE(f.offen(), bleibtOffen);
    QCOMPARE(f.aufPlatte(), aufPlatte);
    if (bleibtOffen) {
        Dialoghilfe::antworte(QMessageBox::No);
        f.hauptform.Schliessen();
    }
}

void TestHauptform::hauptfensterSchliessen()
{
    MitOffenerDatei f;
    f.hauptform.show();
    Dialoghilfe::antworte(QMessageBox::Cancel);
    // Closing the window itself asks the same question as the menu, and Cancel makes close()
    // return false.
    QVERIFY(!f.hauptform.close());
    QVERIFY(f.hauptform.isVisible());
    QVERIFY(f.offen());
    Dialoghilfe::antworte(QMessageBox::No);
    // No lets the main window go and takes the editor with it.
    QVERIFY(f.hauptform.close());
    QVERIFY(!f.offen());
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::ohneFensterWirdNichtsGeschrieben()
{
    MitOffenerDatei f;
    Dialoghilfe::antworte(QMessageBox::No);
    f.hauptform.Schliessen();
    QVERIFY(!f.offen());
    // The kind is still known after closing, so it cannot be what keeps Save from writing; the
    // missing editor window is.
    QCOMPARE(Endung, QStringLiteral("tst"));
    // The image holds what the window stored before the question; it must not reach the disk.
    QVERIFY(f.hauptform.Speichern());
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // The one call came from the question on closing; Save added none.
    QCOMPARE(Testart::schreiberAufrufe, 1);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::speichernVorDemOeffnen()
{
    Hauptform hauptform(testtabelle());
    Dialoghilfe::antworte(QMessageBox::Ok);
    // Unlike a file whose window was closed, no file at all is a failure and is reported.
    QVERIFY(!hauptform.Speichern());
    QCOMPARE(Testart::schreiberAufrufe, 0);
    // The specified words, and why: no file is open.
    QCOMPARE(Dialoghilfe::meldungen().value(0),
             QStringLiteral("The File \"\"can not be saved: no file is open"));
    QVERIFY(Dialoghilfe::gesehen().value(0).titel.isEmpty());
}

void TestHauptform::fehlschlagenderSpeichervorgang()
{
    MitOffenerDatei f;
    // Moves the box into the image without touching the disk, so that the write below has
    // something new to put there.
    QVERIFY(f.hauptform.editor()->speichern().has_value());
    Ergebnis<> geschrieben;
#ifdef Q_OS_WIN
    // Windows has no file size limit; a file the game holds open cannot be replaced either.
    {
        // Lives only in this block, so the file is released again before its content is read
        // below.
        const Testumgebung::Offengehalten spiel(Pfad);
        QVERIFY(spiel.offen());
        geschrieben = Dateizugriff::schreiben(Pfad);
    }
#else
    // The file has seven bytes and the limit is three, so the write has to break off partway.
    if (!unterGroessengrenze(3, [&geschrieben] { geschrieben = Dateizugriff::schreiben(Pfad); }))
        QSKIP("no file size limit on this system");
#endif

    // A failed write must also carry a reason, because the message to the user ends with it.
    QVERIFY(!geschrieben && !geschrieben.error().isEmpty());
    // The old content is complete: a write that fails halfway may not leave a shortened or mixed
    // file.
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // Nothing else is in the folder either, so no half-written helper file stays behind.
    QCOMPARE(QDir(f.ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.tst")});

    // Through Save, with the folder gone: reported, nothing created. On Windows a folder goes
    // only once the editor's watch of the file in it has let go.
    QVERIFY(QDir(f.ordner.path()).removeRecursively());
    QTRY_VERIFY(!QFileInfo::exists(f.ordner.path()));
    Dialoghilfe::antworte(QMessageBox::Yes); // the file is gone: replace it anyway
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!f.hauptform.Speichern());
    // The second message is the failure; the first was the question whether to replace the file
    // that is gone.
    QVERIFY(Dialoghilfe::meldungen().value(1).startsWith(QStringLiteral("The File \"") +
                                                         QDir::toNativeSeparators(f.pfad) +
                                                         QStringLiteral("\"can not be saved: ")));
    QVERIFY(!QFileInfo::exists(f.pfad));
    // The editor is still open after the failed save, so closing it asks again.
    Dialoghilfe::antworte(QMessageBox::No);
    f.hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::gehalteneDatei_data()
{
    // How the other program shares the file it holds (Offengehalten::Teilen).
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::addColumn<int>("teilen");
    // The number is cast to Teilen in the test, so these rows depend on the order of its values.
    QTest::newRow("held open without sharing") << false << 0;
    QTest::newRow("held open with read sharing") << false << 1;
    QTest::newRow("held open with read and write sharing") << false << 2;
    QTest::newRow("held open with read, write and delete sharing") << false << 3;
    // The sharing number is not used in this row, as no second program holds the file.
    QTest::newRow("read-only attribute") << true << 0;
}

void TestHauptform::gehalteneDatei()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows refuses to replace a file that another program holds open or that has "
          "the read-only attribute");
#else
    QFETCH(bool, schreibgeschuetzt);
    QFETCH(int, teilen);
    MitOffenerDatei f;
    // Filled only in the rows where the file is held open. As an optional it can let go in the
    // middle of the test.
    std::optional<Testumgebung::Offengehalten> spiel;
    if (schreibgeschuetzt) {
        // Permissions without any write flag set the read-only attribute on Windows.
        QVERIFY(QFile::setPermissions(f.pfad, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    } else {
        spiel.emplace(f.pfad, Testumgebung::Offengehalten::Teilen(teilen));
        QVERIFY(spiel->offen());
    }
    // One message, the failure: a file that cannot be read is not said to have changed.
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!f.hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    // Beginning shared by both kinds of failure; only the reason after the colon differs.
    const QString anfang = QStringLiteral("The File \"") + QDir::toNativeSeparators(f.pfad) +
                           QStringLiteral("\"can not be saved: ");
    const QString inBenutzung = QStringLiteral(
        "it is in use by another program (is the game running?). Close it and save again.");
    const QString meldung = Dialoghilfe::meldungen().value(0);
    // The reason for a read-only file comes from elsewhere, so it is only checked that there is
    // one and that it does not blame another program.
    if (schreibgeschuetzt) {
        QVERIFY2(meldung.startsWith(anfang) && meldung.size() > anfang.size(), qPrintable(meldung));
        QVERIFY(!meldung.contains(inBenutzung));
    } else
        QCOMPARE(meldung, anfang + inBenutzung);
    // Read once the other program lets go: held without sharing, nobody can.
    spiel.reset();
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // The refused replacement leaves no helper file beside the original.
    QCOMPARE(QDir(f.ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.tst")});
    QVERIFY(f.offen());
    // The typed text survives the failure, so the user can save again later.
    QCOMPARE(Testart::box()->text(), QStringLiteral("wxyz"));
    // Takes the read-only attribute off again before the temporary folder is cleaned up.
    QFile::setPermissions(f.pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Dialoghilfe::antworte(QMessageBox::No);
    f.hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
#endif
}

void TestHauptform::jaMitFehlschlagBehaeltFenster()
{
    MitOffenerDatei f;
    // Without its folder the file cannot be written, so the Yes below must end in a failure.
    QVERIFY(QDir(f.ordner.path()).removeRecursively());
    QTRY_VERIFY(!QFileInfo::exists(f.ordner.path()));
    Dialoghilfe::antworte(QMessageBox::Yes); // Save Changes?
    Dialoghilfe::antworte(QMessageBox::Yes); // the file is gone: replace it anyway
    Dialoghilfe::antworte(QMessageBox::Ok);
    // Yes alone does not close the window: a failed save has to stop it, or the typed text would
    // be lost.
    QVERIFY(!f.hauptform.Schliessen());
    QVERIFY(f.offen());
    // Set as if the user had pressed Cancel, so whatever started the closing stops as well.
    QCOMPARE(Abbruch, Wahr);
    QCOMPARE(Testart::box()->text(), QStringLiteral("wxyz"));
    Dialoghilfe::antworte(QMessageBox::No);
    // The second attempt answers No, needs no write and therefore succeeds; it also sets Abbruch
    // back.
    QVERIFY(f.hauptform.Schliessen());
    QCOMPARE(Abbruch, Falsch);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::verweigerterSchreiber()
{
    MitOffenerDatei f;
    // Makes the test kind's writer fail, so Save has to stop before it reaches the disk.
    Testart::schreiberVerweigert = true;
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!f.hauptform.Speichern());
    // The whole list is compared: exactly one message, with the writer's own reason after the
    // usual words.
    QCOMPARE(Dialoghilfe::meldungen(),
             QStringList{QStringLiteral("The File \"") + QDir::toNativeSeparators(f.pfad) +
                         QStringLiteral("\"can not be saved: a file of that name already exists")});
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // Taken back before closing, because the window stores its box through the same writer before
    // it asks.
    Testart::schreiberVerweigert = false;
    Dialoghilfe::antworte(QMessageBox::No);
    f.hauptform.Schliessen();
}

void TestHauptform::zuGrosseDatei()
{
    QTemporaryDir ordner;
    const QString klein = Testumgebung::dateiAnlegen(ordner, QStringLiteral("klein.tst"), "abcd");
    QFile gross(ordner.filePath(QStringLiteral("gross.tst")));
    QVERIFY(gross.open(QIODevice::WriteOnly));
    // Sets the length without writing content. One byte more than the buffer is the smallest size
    // that must be refused.
    QVERIFY(gross.resize(PufferGroesse + 1));
    gross.close();

    Hauptform hauptform(testtabelle());
    hauptform.pfadOeffnen(klein);
    // First for the question about the small file, then for the error about the large one.
    Dialoghilfe::antworte(QMessageBox::No);
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(gross.fileName());
    QCOMPARE(Dialoghilfe::gesehen().value(1).text, QStringLiteral("Can not open the File!"));
    QCOMPARE(Dialoghilfe::gesehen().value(1).titel, QStringLiteral("Error!"));
    // The small file's window was closed before the large one was tried, and it does not come back
    // after the failure.
    QVERIFY(!hauptform.editorFenster(QStringLiteral("Testfenster")));
    // From storing the box before the question; the refused file never reached the writer.
    QCOMPARE(Testart::schreiberAufrufe, 1);
    // A later Save writes nothing into either file.
    Dialoghilfe::antworte(QMessageBox::Ok);
    // The failed attempt leaves no file to save, so Save reports that instead of falling back to
    // one of the two.
    QVERIFY(!hauptform.Speichern());
    QCOMPARE(QFileInfo(gross.fileName()).size(), PufferGroesse + 1);
    QCOMPARE(Testumgebung::dateiLesen(klein), QByteArray("abcd"));
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestHauptform::unlesbareDatei_data()
{
    QTest::addColumn<QString>("was");
    QTest::newRow("a folder") << "ordner";
    // A read from it would wait for a writer for ever.
    QTest::newRow("a FIFO") << "fifo";
}

void TestHauptform::unlesbareDatei()
{
    QFETCH(QString, was);
    QTemporaryDir ordner;
    // The name carries a known extension, so the refusal can only be due to what lies behind it.
    if (was == QLatin1String("ordner"))
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.tst")));
    // The FIFO is created as part of the condition; where that fails, the row is skipped and not
    // counted as an error.
    if (was == QLatin1String("fifo") &&
        !Testumgebung::fifoAnlegen(ordner.filePath(QStringLiteral("ordner.tst"))))
        QSKIP("no FIFO on this system");
    Hauptform hauptform(testtabelle());
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(ordner.filePath(QStringLiteral("ordner.tst")));
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Can not open the File!")});
    QVERIFY(!hauptform.editorFenster(QStringLiteral("Testfenster")));
    // A failed attempt must not become the open file, or Save would later aim at it.
    QVERIFY(Pfad.isEmpty());
}

void TestHauptform::einstellungen()
{
    Einstellungen::letztesVerzeichnisSetzen(QStringLiteral("/spiel/daten/"));
    QCOMPARE(Einstellungen::letztesVerzeichnis(), QStringLiteral("/spiel/daten/"));
    // Reads the same store directly, past the Einstellungen functions, to see the form in which
    // the folder is kept.
    QSettings roh(QStringLiteral("Brevanto-Editor"), QStringLiteral("Brevanto-Editor"));
    // Stored as the system writes a folder: with backslashes on Windows, the last one too.
    QCOMPARE(roh.value("Open/Verzeichnis").toString(),
             QDir::toNativeSeparators(QStringLiteral("/spiel/daten/")));
#ifdef Q_OS_WIN
    // In the registry of the current user, where a Windows user looks for it.
    QSettings registry(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Brevanto-Editor\\Brevanto-Editor"),
        QSettings::NativeFormat);
    QCOMPARE(registry.value(QStringLiteral("Open/Verzeichnis")).toString(),
             QStringLiteral("\\spiel\\daten\\"));
#endif
}

void TestHauptform::befehlszeile()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("k.tst"), "abcd");
    Hauptform hauptform(testtabelle());
    // Lets the bare file name below be found, as when it is given on a command line from inside
    // the folder.
    QDir::setCurrent(ordner.path());
    hauptform.pfadOeffnen(QStringLiteral("k.tst"));
    // The relative name has become a full path, so a later change of the current folder does not
    // move the target of Save.
    QCOMPARE(Pfad, pfad);
    QCOMPARE(Ladeverzeichnis, ordnerVon(ordner));
    QCOMPARE(Einstellungen::letztesVerzeichnis(), ordnerVon(ordner));
    QVERIFY(hauptform.editorFenster(QStringLiteral("Testfenster")));
    // Leaves the temporary folder before it is removed; Windows does not delete a folder that is
    // some process's current one.
    QDir::setCurrent(QDir::tempPath());
    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}

void TestHauptform::meldungstexte()
{
    // The wording is fixed to the letter, blanks and quotation marks included. Both functions
    // build plain text and need no window.
    QCOMPARE(
        Dokument::umbenennungsMeldung(QStringLiteral("0Ace.sav"), QStringLiteral("3Ace.sav")),
        QStringLiteral("As the name and the picture of the profile has changed, the file will not "
                       "be saved under the orginal filename \"0Ace.sav\" , it will saved under "
                       "\"3Ace.sav\"."));
    // The path appears with the separators of the system, so the expected text converts it as
    // well.
    QCOMPARE(Dokument::speicherfehlerMeldung(QStringLiteral("/x/y.trk"),
                                             QStringLiteral("Permission denied")),
             QStringLiteral("The File \"") + QDir::toNativeSeparators(QStringLiteral("/x/y.trk")) +
                 QStringLiteral("\"can not be saved: Permission denied"));
}

void TestHauptform::auszugUnbekannt()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("x.xyz"), "abc");
    QString aus;
    QString fehler;
    QTextStream ausStrom(&aus);
    QTextStream fehlerStrom(&fehler);
    // Without a table the product's kinds apply. The result is the exit code of the run: 1 for a
    // file it cannot show.
    QCOMPARE(Auszugsausgabe::ausgeben(pfad, ausStrom, fehlerStrom), 1);
    // The stream buffers its output, and the string is complete only after this.
    fehlerStrom.flush();
    QCOMPARE(fehler, QDir::toNativeSeparators(pfad) + QStringLiteral(": Unknow File Type!\n"));
    QVERIFY(aus.isEmpty());
}

// A fifth kind's description is all `--dump` needs.
void TestHauptform::fuenfteArtAuszug()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("f.tst"), "abcdXYZ");
    QString aus;
    QString fehler;
    QTextStream ausStrom(&aus);
    QTextStream fehlerStrom(&fehler);
    // With the test table passed in, the same function knows the extension and returns 0.
    QCOMPARE(Auszugsausgabe::ausgeben(pfad, ausStrom, fehlerStrom, testtabelle()), 0);
    ausStrom.flush();
    fehlerStrom.flush();
    QCOMPARE(fehler, QString());
    // Compared as parsed objects, so the order of keys and the spacing do not matter. The length
    // counts all 7 bytes, while the text shows only the 4 of the box.
    QCOMPARE(QJsonDocument::fromJson(aus.toUtf8()).object(),
             QJsonObject({{QStringLiteral("kind"), QStringLiteral("tst")},
                          {QStringLiteral("text"), QStringLiteral("abcd")},
                          {QStringLiteral("length"), 7}}));
}

void TestHauptform::fuenfteArtAnwenden_data()
{
    QTest::addColumn<QByteArray>("aenderungen");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QByteArray>("danach");

    // Only the first four bytes belong to the text, so "XYZ" stays at the end.
    QTest::newRow("ein Text") << QByteArray(R"({"text": "wxyz"})") << 0 << QString()
                              << QByteArray("wxyzXYZ");
    // The box takes four characters: "uvwxyz" becomes "uvwx". The cut is reported, but the file is
    // saved and the code stays 0.
    QTest::newRow("gekuerzt") << QByteArray(R"({"text": "uvwxyz"})") << 0
                              << QStringLiteral("text: cut to 4 characters\n")
                              << QByteArray("uvwxXYZ");
    // Fixed keys may be given as long as they repeat the present value, so a dump can be applied
    // again as it is.
    QTest::newRow("wie gezeigt") << QByteArray(R"({"kind": "tst", "text": "abcd", "length": 7})")
                                 << 0 << QString() << QByteArray("abcdXYZ");
    // Another value for a fixed key is an error, and nothing is written.
    QTest::newRow("fest") << QByteArray(R"({"length": 3})") << 1
                          << QStringLiteral("length: cannot be changed, it is 7\n")
                          << QByteArray("abcdXYZ");
    QTest::newRow("andere Art") << QByteArray(R"({"kind": "trk"})") << 1
                                << QStringLiteral("kind: \"trk\" is not the kind of FILE, which is "
                                                  "\"tst\"\n")
                                << QByteArray("abcdXYZ");
    // A misspelled key stops the run instead of being passed over in silence.
    QTest::newRow("unbekannt") << QByteArray(R"({"texts": "wxyz"})") << 1
                               << QStringLiteral("texts: unknown key\n") << QByteArray("abcdXYZ");
}

// ... and `--apply`: the value goes into the window's box and is saved as Save saves it.
void TestHauptform::fuenfteArtAnwenden()
{
    QFETCH(QByteArray, aenderungen);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    QFETCH(QByteArray, danach);
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("f.tst"), "abcdXYZ");
    const QString json = Testumgebung::dateiAnlegen(ordner, QStringLiteral("c.json"), aenderungen);
    QString fehler;
    QTextStream fehlerStrom(&fehler);
    // The changes come first, then the file they apply to.
    QCOMPARE(Aenderungslauf::anwenden(json, pfad, fehlerStrom, testtabelle()), code);
    fehlerStrom.flush();
    // Compared in full, so a run without remarks must leave the error stream empty.
    QCOMPARE(fehler, meldung);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Read from disk after the run. In the rows with code 1 the file must be the same as before,
    // byte for byte.
    QCOMPARE(datei.readAll(), danach);
}
