/*
 * Saves, restores and renames files through the main window, then compares the bytes on disk, the
 * backup copies and the messages shown. Most tests start from Offen, which opens a file and types
 * into it; the rename tests open a profile instead. Something outside the window is often
 * disturbed first, such as the file, the backups folder or its index. Answers are queued in the
 * order in which the questions will come. The backups folder, its settings and some globals
 * outlive a test, so init resets them before each test row.
 */
#include "tst_SichereDateien.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Profilbau.h"
#include "Sperre.h"
#include "Testart.h"
#include "Testumgebung.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"
#include "base/Daten.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <optional>

using namespace Daten;

namespace {

// A main window with the test kind and "a.tst" open in it, its box retyped.
struct Offen
{
    // Members are built in this order and destroyed in reverse: the file needs the folder, and the
    // folder is deleted only after the window has gone.
    QTemporaryDir ordner;
    QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("a.tst"), "abcdXYZ");
    Hauptform hauptform{{Testart::zeile()}};

    Offen()
    {
        hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("a.tst"));
        // The box covers the first four bytes, so a save turns abcdXYZ into wxyzXYZ and leaves the
        // tail as it was read.
        tippen(QStringLiteral("wxyz"));
    }
    ~Offen()
    {
        // Without an open editor no close question comes, and the answer would stay in the queue.
        if (hauptform.editorFenster()) {
            Dialoghilfe::antworte(QMessageBox::No);
            hauptform.Schliessen();
        }
    }
    void tippen(const QString& text) const { Eingabe::tippen(Testart::box(), text); }
    QByteArray aufPlatte() const { return Testumgebung::dateiLesen(pfad); }
    void vonAussen(const QByteArray& inhalt) const
    {
        // Truncating writes into the same file, so only its content changes. fremdeAenderung
        // removes and creates the file where it needs a new one.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(datei.write(inhalt), inhalt.size());
    }
};

QByteArrayList inhalte(const QString& pfad)
{
    QByteArrayList ergebnis;
    // The copies come newest first, so callers take value(0) as the latest and the last one as the
    // oldest.
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(pfad))
        ergebnis << Testumgebung::dateiLesen(s.pfad);
    return ergebnis;
}

} // namespace

void TestSichereDateien::init()
{
    Dialoghilfe::zuruecksetzen();
    Testart::schreiberVerweigert = false;
    // A test may have left a plain file at this path, which this call deletes. On a folder it
    // merely fails, and the next line then takes the folder with its contents.
    QFile::remove(Sicherungen::ordner());
    QDir(Sicherungen::ordner()).removeRecursively();
    // Removing the group drops Backups/Keep, so each test starts with the default number of
    // copies.
    QSettings(Anwendung::Name, Anwendung::Name).remove(QStringLiteral("Backups"));
    Abbruch = Falsch;
}

void TestSichereDateien::sicherungVorDemSpeichern()
{
    Offen f;
    // The bytes to be replaced are copied before the write: this first save keeps abcdXYZ, the
    // next one keeps wxyzXYZ, and the third finds that content already kept and adds nothing.
    QVERIFY(f.hauptform.Speichern());
    QCOMPARE(f.aufPlatte(), QByteArray("wxyzXYZ"));
    QCOMPARE(inhalte(f.pfad), QByteArrayList{"abcdXYZ"});
    // The file as it is now is kept once, however often it is saved unchanged.
    QVERIFY(f.hauptform.Speichern());
    QVERIFY(f.hauptform.Speichern());
    QCOMPARE(inhalte(f.pfad), (QByteArrayList{"wxyzXYZ", "abcdXYZ"}));
    QVERIFY(Dialoghilfe::gesehen().isEmpty());
}

void TestSichereDateien::sicherungsfehlerVerhindertSpeichern_data()
{
    QTest::addColumn<int>("behalten"); // Backups/Keep
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    const QString ordnerImWeg = QStringLiteral("the lock folder %1 cannot be used: %2 is a plain "
                                               "file where a folder should be");
    QTest::newRow("a file where the backups folder belongs") << 10 << "ordner" << ordnerImWeg;
    // Without backups the lock is still needed: two saves at once would otherwise run unlocked.
    QTest::newRow("the same with backups off") << 0 << "ordner" << ordnerImWeg;
    QTest::newRow("a damaged index") << 10 << "index"
                                     << QStringLiteral("could not keep a backup: cannot read the "
                                                       "index ");
}

void TestSichereDateien::sicherungsfehlerVerhindertSpeichern()
{
    QFETCH(int, behalten);
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    Offen f;
    QSettings(Anwendung::Name, Anwendung::Name).setValue(QStringLiteral("Backups/Keep"), behalten);
    // The parent folder must exist before a plain file can be created in place of the backups
    // folder.
    QDir().mkpath(QFileInfo(Sicherungen::ordner()).absolutePath());
    if (fall == QLatin1String("ordner")) {
        QFile sperre(Sicherungen::ordner());
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        grund =
            grund.arg(QDir::toNativeSeparators(Sicherungen::ordner() + QStringLiteral("/locks")),
                      QDir::toNativeSeparators(Sicherungen::ordner()));
    } else {
        QDir().mkpath(Sicherungen::ordner());
        QFile kaputt(Sicherungen::ordner() + QStringLiteral("/index.json"));
        // These seven bytes are not valid JSON. The file object closes at the end of this block,
        // so they are on disk before Speichern reads the index.
        QVERIFY(kaputt.open(QIODevice::WriteOnly) && kaputt.write("{kaputt") == 7);
    }
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!f.hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    const QString meldung = Dialoghilfe::meldungen().value(0);
    QVERIFY2(meldung.startsWith(QStringLiteral("The File \"") + QDir::toNativeSeparators(f.pfad) +
                                QStringLiteral("\"can not be saved: ") + grund),
             qPrintable(meldung));
    // A failed lock or backup must stop the save while the file still has its old bytes.
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
}

void TestSichereDateien::fremdeAenderung_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<bool>("ja");
    for (const char* wie : {"changed", "replaced", "deleted"}) {
        QTest::addRow("%s, No", wie) << QString::fromLatin1(wie) << false;
        QTest::addRow("%s, Yes", wie) << QString::fromLatin1(wie) << true;
    }
}

void TestSichereDateien::fremdeAenderung()
{
    QFETCH(QString, wie);
    QFETCH(bool, ja);
    Offen f;
    QByteArray vonDerAnderen = "GAME-WROTE-THIS";
    if (wie == QLatin1String("changed")) {
        f.vonAussen(vonDerAnderen);
    } else {
        // Removing first and creating anew puts a different file under the same name, unlike the
        // write in place above. For a deleted file the array is emptied, which later means that
        // there is nothing to back up.
        QVERIFY(QFile::remove(f.pfad));
        if (wie == QLatin1String("replaced"))
            Testumgebung::dateiAnlegen(f.ordner, QStringLiteral("a.tst"), vonDerAnderen);
        else
            vonDerAnderen.clear();
    }

    Dialoghilfe::antworte(ja ? QMessageBox::Yes : QMessageBox::No);
    // Speichern reports success exactly when the question is answered with Yes. Either way the
    // window stays open with its text, so after No the user can still decide again.
    QCOMPARE(f.hauptform.Speichern(), ja);
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{Dokument::fremdeAenderungFrage()});
    QCOMPARE(Dialoghilfe::gesehen().value(0).knoepfe, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(f.hauptform.editorFenster());
    QCOMPARE(Testart::box()->text(), QStringLiteral("wxyz"));
    if (!ja) {
        QCOMPARE(f.aufPlatte(), vonDerAnderen);
        QCOMPARE(QFile::exists(f.pfad), wie != QLatin1String("deleted"));
        return;
    }
    // The tail XYZ comes from the bytes read at opening, so the result is the window's content and
    // not a mix with GAME-WROTE-THIS.
    QCOMPARE(f.aufPlatte(), QByteArray("wxyzXYZ"));
    // What the other program wrote is kept too.
    QCOMPARE(inhalte(f.pfad),
             vonDerAnderen.isEmpty() ? QByteArrayList{} : QByteArrayList{vonDerAnderen});
    // Once replaced, the file is the window's own again.
    QVERIFY(f.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
}

// A save whose file another writer changed before it was read back puts nothing back over the
// other's bytes, and says where the backup of the old bytes is.
void TestSichereDateien::abweichungNenntSicherung()
{
    Offen f;
    // The hook runs between the write and the read-back. It appends one byte to the target, so the
    // content read differs from the content written; other paths are left alone.
    Dateizugriff::vorDemZuruecklesen([&f](const QString& datei) {
        if (datei != f.pfad) return;
        QFile platte(datei);
        if (platte.open(QIODevice::Append)) platte.write("!");
    });
    // The hook is global and refers to f. The guard is created after f and so runs before f is
    // destroyed, also when a check ends the test early.
    const auto zuruecksetzen = qScopeGuard([] { Dateizugriff::vorDemZuruecklesen({}); });
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!f.hauptform.Speichern());
    const QList<Sicherungen::Sicherung> kopien = Sicherungen::liste(f.pfad);
    QCOMPARE(kopien.size(), 1);
    QCOMPARE(Testumgebung::dateiLesen(kopien.first().pfad), QByteArray("abcdXYZ"));
    // The extra byte is still there, so the old content was not written back over it.
    QVERIFY(Testumgebung::dateiLesen(f.pfad).endsWith('!'));
    const QString meldung = Dialoghilfe::meldungen().value(0);
    QVERIFY2(meldung.contains(QStringLiteral("another program wrote the file meanwhile")) &&
                 meldung.endsWith(QStringLiteral("; its backup is ") +
                                  QDir::toNativeSeparators(kopien.first().pfad)),
             qPrintable(meldung));
}

// A FIFO put in the file's place would hold the unchanged-check forever: it is not the file that
// was read, and Save asks before it replaces it.
void TestSichereDateien::fifoStattDatei()
{
    Offen f;
    QVERIFY(QFile::remove(f.pfad));
    if (!Testumgebung::fifoAnlegen(f.pfad)) QSKIP("no FIFO on this system");
    Dialoghilfe::antworte(QMessageBox::No);
    QVERIFY(!f.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{Dokument::fremdeAenderungFrage()});
    // After No the FIFO is still in place, so no regular file may be found there.
    QVERIFY(!QFileInfo(f.pfad).isFile());
}

// A path through ".." under a linked folder leads where the system leads it, so the editor
// edits the file every other program opens there.
void TestSichereDateien::pfadDurchVerweis()
{
#ifdef Q_OS_WIN
    QSKIP("a folder link needs rights on Windows that a test does not have");
#else
    QTemporaryDir ordner;
    // The link verweis points to ziel/unter. The system follows it first, so verweis/../x.tst is
    // ziel/x.tst, with the content ziel. Shortening the path as text would drop verweis/.. and
    // lead to the x.tst with the content daneben.
    const QString echt = Testumgebung::dateiAnlegen(ordner, QStringLiteral("ziel/x.tst"), "ziel");
    Testumgebung::dateiAnlegen(ordner, QStringLiteral("x.tst"), "daneben");
    QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("ziel/unter")));
    QVERIFY(QFile::link(ordner.filePath(QStringLiteral("ziel/unter")),
                        ordner.filePath(QStringLiteral("verweis"))));
    Dokument dokument({Testart::zeile()});
    QVERIFY(dokument.pfadOeffnen(ordner.filePath(QStringLiteral("verweis/../x.tst"))));
    QCOMPARE(Testumgebung::bildAuslesen(4), QByteArray("ziel"));
    QCOMPARE(Pfad, QFileInfo(echt).canonicalFilePath());
#endif
}

// Writing the same bytes again can change the file's time but not its content, and the question
// depends on the content.
void TestSichereDateien::gleicheBytesFragenNicht()
{
    Offen f;
    // Another program wrote the same bytes again: nothing of it would be lost.
    f.vonAussen("abcdXYZ");
    QVERIFY(f.hauptform.Speichern());
    QVERIFY(Dialoghilfe::gesehen().isEmpty());
    QCOMPARE(f.aufPlatte(), QByteArray("wxyzXYZ"));
}

void TestSichereDateien::neinNachSpeichernFrageBehaeltFenster()
{
    Offen f;
    f.vonAussen("GAME-WROTE-THIS");
    Dialoghilfe::antworte(QMessageBox::Yes); // Save Changes?
    Dialoghilfe::antworte(QMessageBox::No);  // replace the changed file?
    // Yes starts a save, which asks the second question. No there makes the save fail, and a
    // failed save stops the closing: Abbruch becomes Wahr and the edits stay in the window.
    f.hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(),
             (QStringList{QStringLiteral("Save Changes?"), Dokument::fremdeAenderungFrage()}));
    QVERIFY(f.hauptform.editorFenster());
    QCOMPARE(Abbruch, Wahr);
    QCOMPARE(f.aufPlatte(), QByteArray("GAME-WROTE-THIS"));
}

void TestSichereDateien::wiederherstellen()
{
    Offen f;
    // Two saves leave two copies: this one keeps abcdXYZ, the next keeps wxyzXYZ. The bytes
    // 1234XYZ are then only in the file itself and get their copy from the restore.
    QVERIFY(f.hauptform.Speichern());
    f.tippen(QStringLiteral("1234"));
    QVERIFY(f.hauptform.Speichern());
    QCOMPARE(f.aufPlatte(), QByteArray("1234XYZ"));
    QCOMPARE(inhalte(f.pfad), (QByteArrayList{"wxyzXYZ", "abcdXYZ"}));

    // Choose the oldest copy, the original file.
    QStringList zeilen;
    Dialoghilfe::mitFenster([&zeilen](QWidget* dialog) {
        auto* liste = dialog->findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            zeilen << liste->topLevelItem(i)->text(3);
        liste->setCurrentItem(liste->topLevelItem(liste->topLevelItemCount() - 1));
        dialog->findChild<QPushButton*>(QStringLiteral("WiederherstellenKnopf"))->click();
    });
    // This question follows the choice in the list: the open window is closed before its file is
    // replaced, and the file is then opened again.
    Dialoghilfe::antworte(QMessageBox::No); // Save Changes? of the open window
    f.hauptform.findChild<QAction*>(QStringLiteral("WiederherstellenMNU"))->trigger();
    // QTRY_VERIFY runs the event loop while it waits, so a dialog that appears after trigger has
    // returned can still be answered.
    QTRY_VERIFY(Dialoghilfe::allesBeantwortet());

    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // The restore can itself be undone.
    QCOMPARE(inhalte(f.pfad).value(0), QByteArray("1234XYZ"));
    // Opened again, as Open would.
    QVERIFY(f.hauptform.editorFenster());
    QCOMPARE(Testart::box()->text(), QStringLiteral("abcd"));
}

// Yes in the close question saves first, and that save's clean-up would remove the oldest copy:
// the one being restored.
void TestSichereDateien::wiederherstellenDesAeltesten()
{
    Offen f;
    // With a limit of two, the copies wxyzXYZ and abcdXYZ fill it after two saves. Yes then saves
    // 5678XYZ and adds 1234XYZ as a third copy, which makes abcdXYZ the one to clean up just when
    // it is needed for the restore.
    QSettings(Anwendung::Name, Anwendung::Name).setValue(QStringLiteral("Backups/Keep"), 2);
    QVERIFY(f.hauptform.Speichern());
    f.tippen(QStringLiteral("1234"));
    QVERIFY(f.hauptform.Speichern());
    // The path is noted now, so the check after the restore looks at this very copy and not at
    // whichever is oldest by then.
    const QString aelteste = Sicherungen::liste(f.pfad).last().pfad;
    QCOMPARE(Testumgebung::dateiLesen(aelteste), QByteArray("abcdXYZ"));
    f.tippen(QStringLiteral("5678"));

    Dialoghilfe::mitFenster([](QWidget* dialog) {
        auto* liste = dialog->findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
        liste->setCurrentItem(liste->topLevelItem(liste->topLevelItemCount() - 1));
        dialog->findChild<QPushButton*>(QStringLiteral("WiederherstellenKnopf"))->click();
    });
    Dialoghilfe::antworte(QMessageBox::Yes); // Save Changes?
    f.hauptform.findChild<QAction*>(QStringLiteral("WiederherstellenMNU"))->trigger();
    QTRY_VERIFY(Dialoghilfe::allesBeantwortet());

    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    QCOMPARE(Testumgebung::dateiLesen(aelteste), QByteArray("abcdXYZ"));
    // What the Save before it wrote is kept as well.
    QCOMPARE(inhalte(f.pfad).value(0), QByteArray("5678XYZ"));
    QVERIFY(f.hauptform.editorFenster());
    QCOMPARE(Testart::box()->text(), QStringLiteral("abcd"));
}

// With the index damaged, the dialog says so and offers the open file's copies by their names.
void TestSichereDateien::wiederherstellenOhneIndex()
{
    Offen f;
    QVERIFY(f.hauptform.Speichern());
    QFile index(Sicherungen::ordner() + QStringLiteral("/index.json"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("{kaputt");
    // Closing flushes the bytes, so the dialog reads the damaged index.
    index.close();

    QString hinweis;
    QStringList zeilen;
    Dialoghilfe::mitFenster([&](QWidget* dialog) {
        auto* zeile = dialog->findChild<QLabel*>(QStringLiteral("Hinweis"));
        // A hidden or missing label leaves hinweis empty, which then differs from the damage text
        // it is compared with.
        if (zeile && zeile->isVisible()) hinweis = zeile->text();
        auto* liste = dialog->findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            zeilen << liste->topLevelItem(i)->text(3);
        liste->setCurrentItem(liste->topLevelItem(0));
        // An empty list leaves Restore disabled: Cancel, so the test fails instead of waiting.
        dialog
            ->findChild<QPushButton*>(zeilen.isEmpty() ? QStringLiteral("AbbrechenKnopf")
                                                       : QStringLiteral("WiederherstellenKnopf"))
            ->click();
    });
    Dialoghilfe::antworte(QMessageBox::No); // Save Changes?
    f.hauptform.findChild<QAction*>(QStringLiteral("WiederherstellenMNU"))->trigger();
    QTRY_VERIFY(Dialoghilfe::allesBeantwortet());

    // The fallback text makes the comparison fail if the index counts as undamaged, so the test
    // needs both the damage and the hint about it.
    QCOMPARE(hinweis, Sicherungen::indexschaden().value_or(QStringLiteral("no damage")));
    // The "Original" column in the system's spelling: with backslashes on Windows.
    QCOMPARE(zeilen, QStringList{QDir::toNativeSeparators(QFileInfo(f.pfad).canonicalFilePath())});
    QCOMPARE(f.aufPlatte(), QByteArray("abcdXYZ"));
    // The restore kept the replaced bytes wxyzXYZ as a new copy although the index was unreadable,
    // and it left the index itself as it was.
    QCOMPARE(inhalte(f.pfad), (QByteArrayList{"wxyzXYZ", "abcdXYZ"}));
    QCOMPARE(Testumgebung::dateiLesen(index.fileName()), QByteArray("{kaputt"));
    QCOMPARE(Testart::box()->text(), QStringLiteral("abcd"));
}

void TestSichereDateien::umbenennungLaesstFremdeDateiStehen_data()
{
    QTest::addColumn<bool>("fremd");
    QTest::newRow("still ours: removed, after its backup") << false;
    QTest::newRow("another program's: left alone") << true;
}

void TestSichereDateien::umbenennungLaesstFremdeDateiStehen()
{
    QFETCH(bool, fremd);
    QTemporaryDir ordner;
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    // Picture 0 matches the 0 at the start of the file name. Choosing picture 3 makes the save go
    // to 3Ace.sav, after which the old file is removed if it still holds what was read.
    werte.bild = 0;
    const QByteArray profil = Profilbau::profil(werte);
    const QString alt = Testumgebung::dateiAnlegen(ordner, QStringLiteral("0Ace.sav"), profil);
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("0Ace.sav"));
    QVERIFY(hauptform.editor());
    QTest::mouseClick(hauptform.editor()->findChild<QRadioButton*>(QStringLiteral("OptionBild3")),
                      Qt::LeftButton);
    // dort is what must be found under the old name if that file is kept.
    QByteArray dort = profil;
    if (fremd) {
        dort = "the game saved this meanwhile";
        Testumgebung::dateiAnlegen(ordner, QStringLiteral("0Ace.sav"), dort);
    }

    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
    QVERIFY(hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("3Ace.sav"))));
    QCOMPARE(QFile::exists(alt), fremd);
    if (fremd) QCOMPARE(Testumgebung::dateiLesen(alt), dort);
    // Whatever the rename removed can be had back.
    if (!fremd) QCOMPARE(inhalte(alt), QByteArrayList{profil});

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}

void TestSichereDateien::umbenennungBehaeltAlteDatei_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    QTest::newRow("no backup can be made") << "sicherung"
                                           << "could not keep a backup: ";
    QTest::newRow("the old file cannot be removed") << "entfernen"
                                                    << "it cannot be removed: ";
}

// A rename that cannot take the old file away fails as a save: the new file goes again, so the
// profile is not left under two names, and the message says that the old file was kept, and
// why. The window keeps its edits.
void TestSichereDateien::umbenennungBehaeltAlteDatei()
{
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    // No picture is clicked here: the sample profile already belongs under 3Ace.sav, as the
    // message checked below shows, so saving alone starts the rename.
    const QByteArray profil = Profilbau::beispielprofil();
    const QString alt = Testumgebung::dateiAnlegen(ordner, QStringLiteral("0Ace.sav"), profil);
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("0Ace.sav"));
    QVERIFY(hauptform.editor());
    // The lock has to outlast the save, so it is held outside the branch. Declared after ordner,
    // it is destroyed before the folder deletes its files.
    std::optional<Sperre> sperre;
    if (fall == QLatin1String("sicherung")) {
        // A damaged index stops every copy, and only the old name has bytes to keep.
        QDir().mkpath(Sicherungen::ordner());
        QFile kaputt(Sicherungen::ordner() + QStringLiteral("/index.json"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly) && kaputt.write("{kaputt") == 7);
    } else {
        sperre.emplace(alt);
        if (!sperre->gesperrt) QSKIP("chattr +i does not work here, and root may remove any file");
    }

    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
    Dialoghilfe::antworte(QMessageBox::Ok); // the failure
    QVERIFY(!hauptform.Speichern());

    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen().value(0),
             Dokument::umbenennungsMeldung(QStringLiteral("0Ace.sav"), QStringLiteral("3Ace.sav")));
    const QString meldung = Dialoghilfe::meldungen().value(1);
    // Only the start is compared, because the message may go on with details after the reason.
    QVERIFY2(meldung.startsWith(
                 Dokument::speicherfehlerMeldung(ordner.filePath(QStringLiteral("3Ace.sav")),
                                                 Dokument::alterNameBehaltenMeldung(alt, grund))),
             qPrintable(meldung));
    QCOMPARE(Testumgebung::dateiLesen(alt), profil);
    QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("3Ace.sav"))));
    QVERIFY(hauptform.editor());

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}

void TestSichereDateien::umbenennungEinerGehaltenenDatei()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows refuses to remove a file that another program holds open");
#else
    QTemporaryDir ordner;
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.bild = 0;
    const QByteArray profil = Profilbau::profil(werte);
    const QString alt = Testumgebung::dateiAnlegen(ordner, QStringLiteral("0Ace.sav"), profil);
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("0Ace.sav"));
    QVERIFY(hauptform.editor());
    QTest::mouseClick(hauptform.editor()->findChild<QRadioButton*>(QStringLiteral("OptionBild3")),
                      Qt::LeftButton);
    // spiel keeps the old file open until the test ends, so Windows refuses to remove it during
    // the save. Declared last, it is destroyed before the folder is deleted.
    const Testumgebung::Offengehalten spiel(alt);
    QVERIFY(spiel.offen());

    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
    Dialoghilfe::antworte(QMessageBox::Ok); // the failure
    // The old file cannot be taken away, so the save counts as failed although the new name itself
    // could be written.
    QVERIFY(!hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    const QString meldung = Dialoghilfe::meldungen().value(1);
    QVERIFY2(
        meldung.startsWith(QStringLiteral("The File \"") +
                           QDir::toNativeSeparators(ordner.filePath(QStringLiteral("3Ace.sav"))) +
                           QStringLiteral("\"can not be saved: ")),
        qPrintable(meldung));
    QVERIFY2(meldung.endsWith(QStringLiteral(" was kept: it is in use by another program (is the "
                                             "game running?). Close it and save again.")),
             qPrintable(meldung));
    QCOMPARE(Testumgebung::dateiLesen(alt), profil);
    // Listing the folder shows more than a check for 3Ace.sav would: no other file, such as a
    // temporary one, may be left either.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("0Ace.sav")});
    QVERIFY(hauptform.editor());
    // The choice of picture 3 must survive the failure, so that the user can close the other
    // program and save again without repeating the edit.
    QVERIFY(
        hauptform.editor()->findChild<QRadioButton*>(QStringLiteral("OptionBild3"))->isChecked());

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
#endif
}
