/*
 * Exercises the backup and save code on real files: copies are made with anlegen, listed, pruned
 * and restored, and files are written through Dateizugriff under provoked failures. A usual test
 * makes a file in its own temporary folder, calls anlegen before changing it, and then compares
 * the listing, newest copy first, with the bytes on disk. The tests share the backups folder, the
 * "Backups" settings and Daten::Err; init clears all three before each data row, so no test may
 * count on what another left. initTestCase must have moved HOME before any of this runs, since the
 * backups folder is derived from it. Cases that need Windows, Linux, root or a special file system
 * skip themselves elsewhere.
 */
#include "tst_Sicherungen.h"

#include "Fehldatei.h"
#include "Fehlgeraet.h"
#include "Groessengrenze.h"
#include "Sperre.h"
#include "Testumgebung.h"
#include "app/files/Aufraeumen.h"
#include "app/files/Dateistand.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Kopienamen.h"
#include "app/files/Sicherungen.h"
#include "app/files/Sicherungsindex.h"
#include "app/files/Speichersperre.h"
#include "app/files/Wiederherstellung.h"
#include "app/frame/Sicherungsdialog.h"
#include "base/Daten.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTreeWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using namespace Testumgebung;
using Sicherungen::Sicherung;

namespace {

// A file's bytes before an in-place write.
const QByteArray Alt("abcdefg");

// Gives a fresh QSettings for each use, so a value is set through a temporary that ends with the
// statement. QSettings objects of the same organisation and application within one process share
// their values, so code that opens its own sees the change at once.
QSettings einstellungen()
{
    return QSettings(QStringLiteral("Brevanto-Editor"), QStringLiteral("Brevanto-Editor"));
}

// Writes in place: WriteOnly truncates the file or creates it, but makes no folder, so the parent
// must exist. A failure ends the whole run through qFatal, because a test that goes on with the
// wrong bytes would report a misleading error.
void ersetzen(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
}

// A copy's name tells its time to the millisecond, and a listing orders the copies of different
// files made within one by their names: the next copy must come a millisecond later to sort
// after the last one. (One path's copies get later names by themselves.)
void naechsteMillisekunde()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The comparison includes equality, so the loop ends only once the clock reads strictly later
    // than at the call.
    while (QDateTime::currentDateTime() <= jetzt)
        QThread::yieldCurrentThread();
}

// Reads the copies in the order of the listing, so one comparison with a list of bytes checks the
// contents, the number and the order of the copies together.
QByteArrayList inhalte(const QList<Sicherung>& liste)
{
    QByteArrayList ergebnis;
    for (const Sicherung& s : liste)
        ergebnis << dateiLesen(s.pfad);
    return ergebnis;
}

// Maps the bare file name of a copy to the path of its original, which is why the tests look up
// QFileInfo(...).fileName() and not the full path of the copy.
QHash<QString, QString> index()
{
    return sicherungsindex(Sicherungen::ordner());
}

// What tells a file from the one that took its place: the inode, or Windows' file index.
quint64 inode(const QString& pfad)
{
#ifdef Q_OS_WIN
    // An access of 0 asks for metadata only, and all sharing modes are granted, so the query
    // neither needs read rights nor gets in the way of a program that has the file open.
    const HANDLE griff =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pfad).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (griff == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool gelesen = GetFileInformationByHandle(griff, &info);
    CloseHandle(griff);
    // The shift binds tighter than the bitwise or, and the cast comes first so that the high half
    // is not shifted out of 32 bits: high 1 and low 5 give 4294967301. A failed query gives 0, as
    // on the other platforms.
    return gelesen ? quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow : 0;
#else
    // The word "struct" is needed because stat names a function as well. The empty braces zero the
    // fields.
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_ino : 0;
#endif
}

} // namespace

// Runs once before the tests. When a check fails here, Qt Test runs none of the test functions, so
// a backups folder that lies outside the test's own place stops the run before init could delete
// it.
void TestSicherungen::initTestCase()
{
    // In test mode the data folder lies under $HOME; a home of our own keeps every copy that the
    // tests make out of the user's folders.
    QVERIFY(m_heim.isValid());
    // Must be read before the next line overwrites it; cleanupTestCase puts this value back.
    m_altesHeim = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_heim.path()));
    QVERIFY(QStandardPaths::isTestModeEnabled());
#ifdef Q_OS_WIN
    // Windows' test mode keeps the data folder in a folder of its own in the user's AppData.
    QVERIFY2(Sicherungen::ordner().contains(QLatin1String("/qttest/")),
             qPrintable(Sicherungen::ordner()));
#else
    QVERIFY2(Sicherungen::ordner().startsWith(m_heim.path()), qPrintable(Sicherungen::ordner()));
#endif
}

void TestSicherungen::cleanupTestCase()
{
    qputenv("HOME", m_altesHeim);
}

// Runs before every test function and every data row, and brings the shared state back to nothing:
// no backups folder, default settings, no pending error.
void TestSicherungen::init()
{
    // One test row leaves a plain file where the folder belongs and another a symbolic link to
    // nowhere. removeRecursively takes away neither, so the path is first removed as a file; on a
    // real folder this call fails and does no harm.
    QFile::remove(Sicherungen::ordner());
    QDir(Sicherungen::ordner()).removeRecursively();
    // Removing the group takes Keep and TotalSize with it, so the next test starts from the
    // defaults.
    einstellungen().remove(QStringLiteral("Backups"));
    Daten::Err.loeschen();
}

// Follows one file through two versions. Each anlegen copies what the file holds at that moment,
// so it has to come before the bytes are replaced: "erste Fassung" survives only because it was
// copied before ersetzen.
void TestSicherungen::kopieBehaeltAlteBytes()
{
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "erste Fassung");

    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zweite");
    QVERIFY(Sicherungen::anlegen(pfad));

    const QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(inhalte(liste), (QByteArrayList{"zweite", "erste Fassung"}));
    const QFileInfo kopie(liste.first().pfad);
    QCOMPARE(kopie.absolutePath(), QFileInfo(Sicherungen::ordner()).absoluteFilePath());
    // The stamp goes between base name and extension: eight digits of date, six of time and three
    // of milliseconds, so that the copy of 3Ace.sav still ends in .sav and the names of one file's
    // copies sort by time.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^3Ace\.\d{8}-\d{6}-\d{3}\.sav$)"))
                 .match(kopie.fileName())
                 .hasMatch(),
             qPrintable(kopie.fileName()));
    QCOMPARE(liste.first().original, QFileInfo(pfad).canonicalFilePath());
    // The newest copy holds "zweite", which is 6 bytes.
    QCOMPARE(liste.first().groesse, 6);
    QVERIFY(liste.first().zeit > liste.last().zeit);
    QCOMPARE(index().value(kopie.fileName()), QFileInfo(pfad).canonicalFilePath());
}

// A private file's copy is as private: the folder is the user's alone, the copy has the file's
// mode.
void TestSicherungen::kopieNichtLesbarerAlsDatei()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows keeps the user's data folder private by its own rights");
#else
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "geheim");
    QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(Sicherungen::anlegen(pfad));
    const QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(liste.size(), 1);
    // The mask picks out the rights of the group and of others. Comparing only these leaves the
    // owner's rights free to differ between the file and the folder, which needs the right to be
    // entered.
    const auto fremd = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(liste.first().pfad).permissions() & fremd, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(Sicherungen::ordner()).permissions() & fremd, QFileDevice::Permissions());
#endif
}

// Three reasons for which anlegen makes no copy and still reports success, since a save may go on
// in each of them.
void TestSicherungen::keineKopie_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("the file does not exist yet") << "fehlt";
    QTest::newRow("Keep=0 turns backups off") << "aus";
    QTest::newRow("the bytes equal the newest copy") << "gleich";
}

void TestSicherungen::keineKopie()
{
    QFETCH(QString, fall);
    QTemporaryDir spiel;
    const QString pfad = spiel.filePath(QStringLiteral("5Bob.sav"));
    // The number of copies that exist before the call under test: 1 only in the row "gleich",
    // where the first call has already kept the same bytes. The listing must be no longer
    // afterwards.
    int vorher = 0;
    if (fall != QLatin1String("fehlt")) dateiAnlegen(spiel, QStringLiteral("5Bob.sav"), "profil");
    if (fall == QLatin1String("aus")) einstellungen().setValue(QStringLiteral("Backups/Keep"), 0);
    if (fall == QLatin1String("gleich")) {
        QVERIFY(Sicherungen::anlegen(pfad));
        vorher = 1;
    }

    QVERIFY(Sicherungen::anlegen(pfad));
    QCOMPARE(Sicherungen::liste(pfad).size(), vorher);
}

// The columns are the Keep setting, the number of copies made and the number left after pruning.
// An invalid QVariant stands for a setting that is not there at all, which is not the same as
// Keep=0: the first prunes to 20, the second prunes nothing.
void TestSicherungen::aufraeumen_data()
{
    QTest::addColumn<QVariant>("behalten");
    QTest::addColumn<int>("angelegt");
    QTest::addColumn<int>("bleiben");
    QTest::newRow("the 21st removes the oldest") << QVariant() << 21 << 20;
    QTest::newRow("Keep=3") << QVariant(3) << 5 << 3;
    QTest::newRow("a Keep that is no count keeps 20")
        << QVariant(QStringLiteral("viele")) << 21 << 20;
    QTest::newRow("Keep=0 removes none") << QVariant(0) << 2 << 2;
}

// Makes numbered versions of one file and prunes them. With Keep=3 and five versions the contents
// run from "0" to "4"; afterwards the newest is "4" and the oldest left is "2", that is 5 - 3.
void TestSicherungen::aufraeumen()
{
    QFETCH(QVariant, behalten);
    QFETCH(int, angelegt);
    QFETCH(int, bleiben);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), "");
    const QString anderer = dateiAnlegen(spiel, QStringLiteral("b.trk"), "fremd");
    QVERIFY(Sicherungen::anlegen(anderer));
    // Keep is set after the copies are made: copies made before backups were turned off stay.
    const int anzahl = angelegt;
    for (int i = 0; i < anzahl; ++i) {
        // Each round writes other bytes, because a version equal to the newest copy would not be
        // copied and the count would fall short.
        ersetzen(pfad, QByteArray::number(i));
        QVERIFY(Sicherungen::anlegen(pfad));
    }
    if (behalten.isValid()) einstellungen().setValue("Backups/Keep", behalten);
    // Looked up before pruning, since afterwards the listing no longer leads to it. Its file and
    // its index entry must then go or stay together.
    const QString aeltester = Sicherungen::liste(pfad).last().pfad;

    Sicherungen::aufraeumen(pfad);

    const QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(liste.size(), bleiben);
    QCOMPARE(dateiLesen(liste.first().pfad), QByteArray::number(anzahl - 1));
    QCOMPARE(dateiLesen(liste.last().pfad), QByteArray::number(anzahl - bleiben));
    // The two counts are equal only in the Keep=0 row, the one in which the oldest copy has to
    // survive.
    QCOMPARE(QFileInfo::exists(aeltester), bleiben == anzahl);
    QCOMPARE(index().contains(QFileInfo(aeltester).fileName()), bleiben == anzahl);
    // The second file was copied first, so its copy is the oldest of all. That it stays shows that
    // Keep counts the copies of each path and not those of the folder.
    QCOMPARE(Sicherungen::liste(anderer).size(), 1);
}

// Each row names an obstacle and the start of the reason that the error has to give after its
// common opening words.
void TestSicherungen::ohneKopieKeinErfolg_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    QTest::newRow("the backup folder cannot be made") << "ordner"
                                                      << "cannot create the folder ";
    QTest::newRow("the index is damaged") << "index"
                                          << "cannot read the index ";
}

void TestSicherungen::ohneKopieKeinErfolg()
{
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "wertvoll");
    const QString ordner = Sicherungen::ordner();
    // init removed the backups folder, and ersetzen makes no folders. Only the parent is made
    // here, so that the "ordner" row can put a plain file at the folder's own path.
    QDir().mkpath(QFileInfo(ordner).absolutePath());
    // A file where the folder should be stops root as well as anyone.
    if (fall == QLatin1String("ordner")) ersetzen(ordner, "im Weg");
    if (fall == QLatin1String("index")) {
        QDir().mkpath(ordner);
        ersetzen(ordner + QStringLiteral("/index.json"), "{kaputt");
    }

    const auto gesichert = Sicherungen::anlegen(pfad);

    QVERIFY(!gesichert);
    QVERIFY2(gesichert.error().startsWith(QStringLiteral("could not keep a backup: ") + grund),
             qPrintable(gesichert.error()));
    QCOMPARE(dateiLesen(pfad), QByteArray("wertvoll"));
    if (fall == QLatin1String("index")) {
        // A copy that cannot be entered in the index must not be left behind, and the damaged
        // index must keep its bytes, as it may still be of use for a repair by hand.
        QCOMPARE(QDir(ordner).entryList(QDir::Files), QStringList{QStringLiteral("index.json")});
        QCOMPARE(dateiLesen(ordner + QStringLiteral("/index.json")), QByteArray("{kaputt"));
    }
}

// Restoring overwrites the file, so it has to keep a copy of what it replaces. The third version
// is deliberately not backed up beforehand: it can appear at the head of the listing only if the
// restore itself copied it.
void TestSicherungen::wiederherstellenIstUmkehrbar()
{
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("0Ace.sav"), "eins");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zwei");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "drei, noch ohne Kopie");

    QVERIFY(Sicherungen::wiederherstellen(Sicherungen::liste(pfad).last()));
    QCOMPARE(dateiLesen(pfad), QByteArray("eins"));
    QCOMPARE(inhalte(Sicherungen::liste(pfad)),
             (QByteArrayList{"drei, noch ohne Kopie", "zwei", "eins"}));

    // The restore itself is undone from the copy it made.
    QVERIFY(Sicherungen::wiederherstellen(Sicherungen::liste(pfad).first()));
    // The first entry is the copy made by the restore above, so taking it brings back the bytes
    // that were never saved by an explicit anlegen.
    QCOMPARE(dateiLesen(pfad), QByteArray("drei, noch ohne Kopie"));
    QVERIFY(!Daten::Err.gesetzt());
}

// The index is damaged in both rows; they differ in whether the listing is asked for one file or
// for all copies. Only the first gives a path that the copies can be assigned to.
void TestSicherungen::beschaedigterIndex_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("the copies named like the open file") << true;
    QTest::newRow("every copy, without a file") << false;
}

// The copies are on disk though their index cannot be read: they are found by their names, and
// only a copy whose original is known can be restored.
void TestSicherungen::beschaedigterIndex()
{
    QFETCH(bool, mitDatei);
    QTemporaryDir spiel;
    // A copy of another file, made earliest, so that the listing of all copies has something to
    // tell apart from the copies of 3Ace.sav.
    QVERIFY(Sicherungen::anlegen(dateiAnlegen(spiel, QStringLiteral("b.trk"), "fremd")));
    naechsteMillisekunde();
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "eins");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zwei");
    QVERIFY(Sicherungen::anlegen(pfad));
    // This version has no copy yet. A successful restore must therefore add one, and a refused
    // restore must leave these bytes in the file.
    ersetzen(pfad, "drei");
    const QString indexdatei = Sicherungen::ordner() + QStringLiteral("/index.json");
    ersetzen(indexdatei, "{kaputt");

    const QList<Sicherung> liste = Sicherungen::liste(mitDatei ? pfad : QString());
    QCOMPARE(inhalte(liste), mitDatei ? (QByteArrayList{"zwei", "eins"})
                                      : (QByteArrayList{"zwei", "eins", "fremd"}));
    // A copy's name holds the file name but no folder. The original is thus known only when the
    // caller named the file, and stays empty in the listing of all copies.
    for (const Sicherung& s : liste)
        QCOMPARE(s.original, mitDatei ? QFileInfo(pfad).canonicalFilePath() : QString());
    // Entry 1 holds "eins" in both rows. dateinameVon takes the time stamp out again, from
    // 3Ace.<stamp>.sav back to 3Ace.sav.
    QCOMPARE(Sicherungen::dateinameVon(liste.at(1).pfad), QStringLiteral("3Ace.sav"));
    const QString schaden = Sicherungen::indexschaden().value_or(QString());
    QVERIFY2(schaden.startsWith(
                 QLatin1String("The index of the backups is damaged, so the copies are found by "
                               "their names: cannot read the index ")),
             qPrintable(schaden));

    const Ergebnis<> wiederhergestellt = Sicherungen::wiederherstellen(liste.at(1));
    // The negations turn the result into a bool that can be compared: the restore must fail
    // exactly when no file was given.
    QCOMPARE(!wiederhergestellt, !mitDatei);
    if (mitDatei) {
        QCOMPARE(dateiLesen(pfad), QByteArray("eins"));
        // What the restore replaced is kept, found by its name as well.
        QCOMPARE(inhalte(Sicherungen::liste(pfad)), (QByteArrayList{"drei", "zwei", "eins"}));
    } else {
        QCOMPARE(wiederhergestellt.error(),
                 QStringLiteral("The index of the backups is damaged, so nothing says which "
                                "folder \"3Ace.sav\" came from: open that file, then restore "
                                "its copy."));
        QCOMPARE(dateiLesen(pfad), QByteArray("drei"));
    }
    // Listing, copying and restoring all went on beside the damaged index, yet none of them may
    // write over it.
    QCOMPARE(dateiLesen(indexdatei), QByteArray("{kaputt"));
}

// Two ways for a copy to be on disk without an entry: a single one that was never entered, or all
// of them because the index folder is gone.
void TestSicherungen::ohneEintragGefunden_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("a save killed between the copy and its entry") << "getoetet";
    QTest::newRow("the index removed by hand") << "entfernt";
}

// A copy the index lacks is still found by its name, listed, restorable and pruned, and the
// listing says that the index lacked it.
void TestSicherungen::ohneEintragGefunden()
{
    QFETCH(QString, fall);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "eins");
    QVERIFY(Sicherungen::anlegen(pfad));
    const QString ordner = Sicherungen::ordner();
    // The stamp of the year 2030 makes this copy sort ahead of the one just made, so "verwaist" is
    // expected first.
    if (fall == QLatin1String("getoetet"))
        ersetzen(ordner + QStringLiteral("/3Ace.20300101-000000-000.sav"), "verwaist");
    else
        QVERIFY(QDir(ordner + QStringLiteral("/index")).removeRecursively());

    // erfassen does more than list: it enters the copies it found without an entry and counts them
    // in aufgenommen. indexnachtrag turns that count into a message, or into nothing when the
    // count is zero, as the second call further down shows.
    const Sicherungen::Bestand bestand = Sicherungen::erfassen(pfad);
    const QList<Sicherung>& liste = bestand.kopien;
    QCOMPARE(inhalte(liste), fall == QLatin1String("getoetet")
                                 ? (QByteArrayList{"verwaist", "eins"})
                                 : QByteArrayList{"eins"});
    QCOMPARE(liste.first().original, QFileInfo(pfad).canonicalFilePath());
    QVERIFY(Sicherungen::indexnachtrag(bestand.aufgenommen));
    QVERIFY(!Sicherungen::indexschaden(pfad));
    // Taken in: the next listing finds it in the index.
    QCOMPARE(index().value(QFileInfo(liste.first().pfad).fileName()),
             QFileInfo(pfad).canonicalFilePath());
    const Sicherungen::Bestand wieder = Sicherungen::erfassen(pfad);
    QCOMPARE(wieder.kopien.size(), liste.size());
    QVERIFY(!Sicherungen::indexnachtrag(wieder.aufgenommen));

    // Pruned like any other copy of the file.
    einstellungen().setValue(QStringLiteral("Backups/Keep"), 1);
    ersetzen(pfad, "zwei");
    // The new copy must sort after the one stamped 2030, although the clock reads earlier.
    // Otherwise pruning to one copy would keep "verwaist" and remove "zwei".
    QVERIFY(Sicherungen::anlegen(pfad));
    Sicherungen::aufraeumen(pfad);
    QCOMPARE(inhalte(Sicherungen::liste(pfad)), QByteArrayList{"zwei"});
    // Counted on disk and not through the listing, so that a copy which merely dropped out of the
    // index would still be noticed.
    QCOMPARE(QDir(ordner).entryList({QStringLiteral("3Ace.*")}, QDir::Files).size(), 1);
}

// The single index of earlier versions is taken over into the index of each file.
void TestSicherungen::alterIndexWirdUebernommen()
{
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("3Ace.sav"), "jetzt");
    const QString ordner = Sicherungen::ordner();
    QVERIFY(QDir().mkpath(ordner));
    const QString kopie = QStringLiteral("3Ace.20200101-000000-000.sav");
    // The old layout is built by hand: the copy lies in the backups folder, and index.json beside
    // it maps the copy's name to the full path of the original.
    ersetzen(ordner + u'/' + kopie, "damals");
    ersetzen(ordner + QStringLiteral("/index.json"),
             QJsonDocument(QJsonObject{{kopie, QFileInfo(pfad).canonicalFilePath()}}).toJson());

    const Sicherungen::Bestand bestand = Sicherungen::erfassen(pfad);
    QCOMPARE(inhalte(bestand.kopien), QByteArrayList{"damals"});
    // The copy had its entry in the old index, so moving it to the new one is not reported as a
    // missing entry being added.
    QVERIFY(!Sicherungen::indexnachtrag(bestand.aufgenommen));
    QVERIFY(!QFileInfo::exists(ordner + QStringLiteral("/index.json")));
    QCOMPARE(index().value(kopie), QFileInfo(pfad).canonicalFilePath());
}

// Copies of every file together stay under the total size: the oldest go first, across files,
// and the newest copy of each path stays, even that of a file long gone.
void TestSicherungen::gesamtgroesseBegrenzt()
{
    QTemporaryDir spiel;
    // A TotalSize of 1 means 1024 * 1024 bytes, the limit that the sum is checked against at the
    // end.
    einstellungen().setValue(QStringLiteral("Backups/TotalSize"), 1);
    // Four copies of about 400 KiB make some 1600 KiB. Removing version '1' leaves about 1200 KiB,
    // still too much; removing '2' as well leaves 819201 bytes, which fits. The copy of weg.trk is
    // older than both, but is the only one of its path and so must not be the one to go.
    const QByteArray viel(400 * 1024, 'b');
    const QString weg = dateiAnlegen(spiel, QStringLiteral("weg.trk"), viel);
    QVERIFY(Sicherungen::anlegen(weg));
    // The file is deleted only after its copy was made. Its copy has to be kept and found by a
    // path that no longer exists.
    QVERIFY(QFile::remove(weg));
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), viel);
    for (const char ende : {'1', '2', '3'}) {
        ersetzen(pfad, viel + ende);
        QVERIFY(Sicherungen::anlegen(pfad));
    }
    Sicherungen::aufraeumen(pfad);

    QCOMPARE(inhalte(Sicherungen::liste(pfad)), QByteArrayList{viel + '3'});
    QCOMPARE(Sicherungen::liste(weg).size(), 1);
    qint64 summe = 0;
    for (const Sicherung& s : Sicherungen::liste())
        summe += s.groesse;
    QVERIFY2(summe <= 1024 * 1024, qPrintable(QString::number(summe)));
}

// Each name comes with the start of the text that the listing must print for it, with the special
// character written as an escape.
void TestSicherungen::seltsameNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zeile"); // how --backups writes the copy's name
    QTest::newRow("a backslash") << QStringLiteral("a\\b.trk") << QStringLiteral("a\\\\b.");
    QTest::newRow("a tab") << QStringLiteral("a\tb.trk") << QStringLiteral("a\\tb.");
    QTest::newRow("a line break") << QStringLiteral("a\nb.trk") << QStringLiteral("a\\nb.");
}

// Names that Linux allows are copied, listed one a line, restored and pruned like any other.
void TestSicherungen::seltsameNamen()
{
#ifdef Q_OS_WIN
    QSKIP("Windows allows none of these in a file name");
#else
    QFETCH(QString, name);
    QFETCH(QString, zeile);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, name, "eins");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zwei");
    QVERIFY(Sicherungen::anlegen(pfad));
    QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(inhalte(liste), (QByteArrayList{"zwei", "eins"}));

    QString text;
    QTextStream aus(&text);
    Sicherungen::auflisten(pfad, aus);
    aus.flush();
    // Two copies must give exactly two line ends. An unescaped line break in a file name would add
    // one for each copy and split its row.
    QCOMPARE(text.count(u'\n'), 2);
    QVERIFY2(text.contains(zeile), qPrintable(text));

    QVERIFY(Sicherungen::wiederherstellen(liste.last()));
    QCOMPARE(dateiLesen(pfad), QByteArray("eins"));
    einstellungen().setValue(QStringLiteral("Backups/Keep"), 1);
    Sicherungen::aufraeumen(pfad);
    QCOMPARE(Sicherungen::liste(pfad).size(), 1);
#endif
}

// Checks the text form of the listing field by field: one line a copy, newest first, with the
// copy's path, its time and its size separated by tabs.
void TestSicherungen::auflisten()
{
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("sub/rennen.rpl"), "12345");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "1234567");
    QVERIFY(Sicherungen::anlegen(pfad));
    const QList<Sicherung> liste = Sicherungen::liste(pfad);

    QString text;
    QTextStream aus(&text);
    // Found by another spelling of the same path, as a user may type it.
    Sicherungen::auflisten(spiel.path() + QStringLiteral("/sub/../sub/./rennen.rpl"), aus);
    aus.flush();

    const QStringList zeilen = text.split(u'\n');
    // Two lines that each end in a line break split into three parts, the last of them empty. This
    // also shows that the final line is ended.
    QCOMPARE(zeilen.size(), 3);
    QCOMPARE(zeilen.last(), QString());
    for (int i = 0; i < 2; ++i) {
        const QStringList felder = zeilen.at(i).split(u'\t');
        QCOMPARE(felder.size(), 3);
        // In the system's spelling: with backslashes on Windows.
        QCOMPARE(felder.at(0), QDir::toNativeSeparators(liste.at(i).pfad));
        // The pattern insists on milliseconds and on a zone, either Z or an offset, so that the
        // time reads back as the same instant as the copy's own.
        QVERIFY2(QRegularExpression(
                     QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d)$)"))
                     .match(felder.at(1))
                     .hasMatch(),
                 qPrintable(felder.at(1)));
        QCOMPARE(QDateTime::fromString(felder.at(1), Qt::ISODateWithMs), liste.at(i).zeit);
        // The newest copy holds "1234567" and the older one "12345", hence 7 and then 5 bytes.
        QCOMPARE(felder.at(2), QString::number(i == 0 ? 7 : 5));
    }

    QString leer;
    QTextStream keine(&leer);
    Sicherungen::auflisten(spiel.filePath(QStringLiteral("ohne.trk")), keine);
    keine.flush();
    // A file without copies prints nothing at all, not even a line that says so.
    QCOMPARE(leer, QString());
}

// The first copy is made through the path with forward slashes, the second through the system's
// own spelling. Both have to end up under one canonical original, or the listing would show only
// one of them.
void TestSicherungen::ordnerMitFremdenZeichen()
{
    // Game folders are named in the player's language, and Windows writes paths with a drive
    // letter and backslashes: the copy, the index and --backups find the file by either.
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("Spielstände Жук/3Ace.sav"), "erste");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zweite");
    QVERIFY(Sicherungen::anlegen(QDir::toNativeSeparators(pfad)));

    const QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(inhalte(liste), (QByteArrayList{"zweite", "erste"}));
    QCOMPARE(liste.first().original, QFileInfo(pfad).canonicalFilePath());
    QCOMPARE(index().value(QFileInfo(liste.first().pfad).fileName()),
             QFileInfo(pfad).canonicalFilePath());
    QString text;
    QTextStream aus(&text);
    Sicherungen::auflisten(QDir::toNativeSeparators(pfad), aus);
    aus.flush();
    QCOMPARE(text.count(u'\n'), 2);
    QVERIFY2(text.startsWith(QDir::toNativeSeparators(liste.first().pfad) + u'\t'),
             qPrintable(text));
}

void TestSicherungen::langerPfad()
{
    // Past Windows' old limit of 260 characters, which the manifest lifts: the save, its backup
    // and the index work there as anywhere.
    QTemporaryDir spiel;
    QString ordner;
    // Each round adds a folder name of 50 characters and a slash. The length comes from many short
    // parts because a single name has a limit of its own, which langerName tests.
    while ((spiel.path() + u'/' + ordner).size() < 300)
        ordner += QString(50, u'x') + u'/';
    const QString pfad = dateiAnlegen(spiel, ordner + QStringLiteral("a.trk"), "alt");
    QVERIFY(pfad.size() > 260);

    QVERIFY(Sicherungen::anlegen(pfad));
    QVERIFY(Dateizugriff::schreiben(pfad, "neu"));

    QCOMPARE(dateiLesen(pfad), QByteArray("neu"));
    // Writing the file makes no copy by itself. The only copy is the one that anlegen made before.
    QCOMPARE(inhalte(Sicherungen::liste(pfad)), QByteArrayList{"alt"});
}

void TestSicherungen::wiederherstellenAufGehalteneDatei()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows refuses to replace a file that another program holds open");
#else
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("0Ace.sav"), "eins");
    QVERIFY(Sicherungen::anlegen(pfad));
    ersetzen(pfad, "zwei");
    // Fetched before the file is held open, so that the restore is the one step that meets the
    // obstacle.
    const Sicherung eins = Sicherungen::liste(pfad).first();
    {
        // The inner block ends the hold before the file is read back. The refused restore must
        // have changed nothing and left no temporary file in the folder.
        const Offengehalten spielLaeuft(pfad);
        QVERIFY(spielLaeuft.offen());
        const Ergebnis<> wiederhergestellt = Sicherungen::wiederherstellen(eins);
        QVERIFY(!wiederhergestellt);
        QVERIFY2(
            wiederhergestellt.error().startsWith(QLatin1String("could not restore the backup: ")),
            qPrintable(wiederhergestellt.error()));
    }
    QCOMPARE(dateiLesen(pfad), QByteArray("zwei"));
    QCOMPARE(QDir(spiel.path()).entryList(QDir::Files), QStringList{QStringLiteral("0Ace.sav")});
#endif
}

// Says for each change whether a state taken before it still matches. What counts is the content:
// the same bytes in a newly made file match, other bytes of the same length do not.
void TestSicherungen::dateistand_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("untouched") << "" << true;
    QTest::newRow("same bytes written again later") << "gleich" << true;
    QTest::newRow("one byte changed, same size") << "byte" << false;
    QTest::newRow("grown") << "laenger" << false;
    QTest::newRow("replaced by another file") << "ersetzt" << false;
    QTest::newRow("deleted") << "geloescht" << false;
    QTest::newRow("made while unknown") << "neu" << false;
}

void TestSicherungen::dateistand()
{
    QFETCH(QString, aenderung);
    QFETCH(bool, gleich);
    QTemporaryDir spiel;
    const QString pfad = spiel.filePath(QStringLiteral("a.sim"));
    // In the row "neu" the file is missing when the state is read, so the known state is that
    // there is no file.
    if (aenderung != QLatin1String("neu")) dateiAnlegen(spiel, QStringLiteral("a.sim"), "abcdef");
    const Dateistand bekannt = Dateistand::lesen(pfad);

    if (aenderung == QLatin1String("gleich")) {
        QFile::remove(pfad);
        ersetzen(pfad, "abcdef");
        QFile(pfad).setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime);
    }
    if (aenderung == QLatin1String("byte")) ersetzen(pfad, "abcdeX");
    if (aenderung == QLatin1String("laenger")) ersetzen(pfad, "abcdefg");
    if (aenderung == QLatin1String("ersetzt")) {
        // "andere" has 6 bytes like "abcdef", so the size alone cannot give the replacement away.
        QFile::rename(dateiAnlegen(spiel, QStringLiteral("b.sim"), "andere"),
                      pfad + QStringLiteral(".neu"));
        QFile::remove(pfad);
        QFile::rename(pfad + QStringLiteral(".neu"), pfad);
    }
    if (aenderung == QLatin1String("geloescht")) QFile::remove(pfad);
    // The new file is empty on purpose: a missing file and an empty one hold the same number of
    // bytes, yet must count as different states.
    if (aenderung == QLatin1String("neu")) ersetzen(pfad, "");

    // The same answer is asked for in two ways, once by checking the known state against the disk
    // and once by comparing it with a second state read now.
    QCOMPARE(bekannt.aufPlatte(), gleich);
    QCOMPARE(bekannt.gleich(Dateistand::lesen(pfad)), gleich);
}

// A state can also be built from the bytes that were just written, without taking them from the
// disk. It must match the file exactly when those bytes are what the file holds.
void TestSicherungen::dateistandAusBytes()
{
    QTemporaryDir spiel;
    const QString pfad = spiel.filePath(QStringLiteral("a.trk"));
    QVERIFY(Dateizugriff::schreiben(pfad, "geschrieben"));

    const Dateistand stand = Dateistand::ausBytes(pfad, "geschrieben");

    QVERIFY(stand.aufPlatte());
    QVERIFY(!Dateistand::ausBytes(pfad, "anders").aufPlatte());
}

// Writes the same new content into an open and a locked folder and tells the two ways of saving
// apart by the inode: a replaced file has a new one, a file written in place keeps its own.
void TestSicherungen::anOrtNurImGesperrtenOrdner()
{
    QTemporaryDir spiel;
    const QString offen =
        dateiAnlegen(spiel, QStringLiteral("offen/a.trk"), "alter, laengerer Inhalt");
    // The old content is longer than "neu", so a write in place that did not cut the file would
    // leave a tail behind.
    const QString zu = dateiAnlegen(spiel, QStringLiteral("zu/a.trk"), "alter, laengerer Inhalt");

    // Elsewhere the save stays atomic: a new file takes the old one's place.
    const quint64 vorher = inode(offen);
    QVERIFY(Dateizugriff::schreiben(offen, "neu"));
    QCOMPARE(dateiLesen(offen), QByteArray("neu"));
    QVERIFY(inode(offen) != vorher);

#ifdef Q_OS_WIN
    QSKIP("Windows has no folder that refuses new files but lets its own be written (chattr +i)");
#endif
    // From here on the folder takes no new files, so no temporary file can be made beside a.trk.
    Sperre sperre(QFileInfo(zu).absolutePath());
    if (!sperre.gesperrt)
        QSKIP("chattr +i does not work here (no ext4-like file system or no right to it), and "
              "root ignores a folder's permission bits");
    QVERIFY(!QFileInfo(sperre.pfad).isWritable());

    const quint64 gesperrt = inode(zu);
    const Ergebnis<> geschrieben = Dateizugriff::schreiben(zu, "neu");
    // The message depends on the result because error() may be read only when there is an error.
    QVERIFY2(geschrieben, qPrintable(geschrieben ? QString() : geschrieben.error()));
    QCOMPARE(dateiLesen(zu), QByteArray("neu"));
    QCOMPARE(inode(zu), gesperrt);
    // The listing shows that the write in place left nothing else in the folder.
    QCOMPARE(QDir(sperre.pfad).entryList(QDir::Files), QStringList{QStringLiteral("a.trk")});

    // A file that is not there yet cannot be made in such a folder.
    QVERIFY(!Dateizugriff::schreiben(sperre.pfad + QStringLiteral("/b.trk"), "neu"));
    QCOMPARE(QDir(sperre.pfad).entryList(QDir::Files), QStringList{QStringLiteral("a.trk")});
}

#ifdef Q_OS_LINUX
namespace {

// An access ACL as the kernel stores it: a version, then tag, permissions and id per entry;
// here the owner, user 4242 with read, the group, the mask and the others.
QByteArray zugriffsliste()
{
    QByteArray liste;
    // Appends a number with its lowest byte first, as the stored form wants it: 4242 is 0x1092, so
    // as four bytes it becomes 92 10 00 00.
    const auto zahl = [&liste](quint32 wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            liste.append(char((wert >> (8 * i)) & 0xff));
    };
    zahl(2, 4);
    // Only the entry for a named user needs an id; the others carry this value to say that they
    // have none.
    const quint32 ohneId = 0xffffffff;
    // The entries stand in ascending order of their tags, which the kernel requires. The first one
    // spells out the tuple type, from which the type of the list follows. Each entry takes 8
    // bytes, so the whole list has 4 + 5 * 8 = 44.
    for (const auto& [tag, rechte, id] : {std::tuple{0x01u, 6u, ohneId},
                                          {0x02u, 4u, 4242u},
                                          {0x04u, 4u, ohneId},
                                          {0x10u, 4u, ohneId},
                                          {0x20u, 0u, ohneId}}) {
        zahl(tag, 2);
        zahl(rechte, 2);
        zahl(id, 4);
    }
    return liste;
}

// A missing attribute gives an empty array and not a failure. The caller can thus compare before
// and after in every row, also in those that set no attribute.
QByteArray attribut(const QString& pfad, const char* name)
{
    QByteArray wert(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(pfad).constData(), name, wert.data(), 4096);
    return n < 0 ? QByteArray() : wert.first(n);
}

} // namespace
#endif

// A row name that starts with 0 is an octal mode to be set on the file; the other words choose a
// branch of their own in the test.
void TestSicherungen::identitaetBleibt_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("mode 0640") << "0640";
    QTest::newRow("set-group-id") << "02660";
    QTest::newRow("extended attribute") << "xattr";
    QTest::newRow("access ACL") << "acl";
    QTest::newRow("another user's file, saved by root") << "owner";
    QTest::newRow("a second hard link") << "link";
}

// A save keeps what the file was: its owner, group, mode, ACLs, extended attributes, and every
// name it has.
void TestSicherungen::identitaetBleibt()
{
#ifndef Q_OS_LINUX
    QSKIP("owners, modes and extended attributes are those of Linux");
#else
    QFETCH(QString, fall);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.sim"), "alt");
    const QByteArray name = QFile::encodeName(pfad);
    const QString zweiter = spiel.filePath(QStringLiteral("b.sim"));
    // The text is read in base 8, so "02660" sets read and write for owner and group plus the
    // set-group-id bit.
    if (fall.startsWith(u'0')) {
        QCOMPARE(::chmod(name.constData(), mode_t(fall.toUInt(nullptr, 8))), 0);
    } else if (fall == QLatin1String("xattr")) {
        if (::setxattr(name.constData(), "user.brevanto", "wert", 4, 0) != 0)
            QSKIP("this file system keeps no user attributes");
    } else if (fall == QLatin1String("acl")) {
        const QByteArray liste = zugriffsliste();
        if (::setxattr(name.constData(), "system.posix_acl_access", liste.constData(),
                       size_t(liste.size()), 0) != 0)
            QSKIP("this file system keeps no ACLs");
    } else if (fall == QLatin1String("owner")) {
        // Checked first, because chown to a foreign user is refused to anyone else and would look
        // like a failed test.
        if (::geteuid() != 0) QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(name.constData(), 4242, 4343), 0);
    } else if (fall == QLatin1String("link")) {
        QCOMPARE(::link(name.constData(), QFile::encodeName(zweiter).constData()), 0);
    }
    struct stat vorher
    {
    };
    // Taken after the file was prepared and right before the save, so the later comparison sees
    // only what the save changed.
    QCOMPARE(::stat(name.constData(), &vorher), 0);
    const QByteArray xattrVorher = attribut(pfad, "user.brevanto");
    const QByteArray aclVorher = attribut(pfad, "system.posix_acl_access");

    const Ergebnis<> geschrieben = Dateizugriff::schreiben(pfad, "neu");
    QVERIFY2(geschrieben, qPrintable(geschrieben ? QString() : geschrieben.error()));

    struct stat nachher
    {
    };
    QCOMPARE(::stat(name.constData(), &nachher), 0);
    QCOMPARE(dateiLesen(pfad), QByteArray("neu"));
    QCOMPARE(nachher.st_mode, vorher.st_mode);
    QCOMPARE(nachher.st_uid, vorher.st_uid);
    QCOMPARE(nachher.st_gid, vorher.st_gid);
    QCOMPARE(attribut(pfad, "user.brevanto"), xattrVorher);
    QCOMPARE(attribut(pfad, "system.posix_acl_access"), aclVorher);
    if (fall == QLatin1String("link")) {
        // With a second name the content must go into the same inode, since a new file put in
        // place would leave b.sim with the old bytes. The other rows do not check the inode, as a
        // replacement is allowed there.
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(dateiLesen(zweiter), QByteArray("neu"));
    }
#endif
}

// Root may write any file, but a file marked read-only is not replaced for root either.
void TestSicherungen::schreibgeschuetztAuchFuerRoot()
{
#ifndef Q_OS_LINUX
    QSKIP("the read-only attribute of Windows is tested with the frame");
#else
    if (::geteuid() != 0) QSKIP("only root can write a read-only file");
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.sim"), "alt");
    QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), 0444), 0);
    const Ergebnis<> geschrieben = Dateizugriff::schreiben(pfad, "neu");
    QVERIFY(!geschrieben);
    QCOMPARE(geschrieben.error(), QStringLiteral("Existing file %1 is not writable").arg(pfad));
    QCOMPARE(dateiLesen(pfad), QByteArray("alt"));
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &status), 0);
    // st_mode also holds the file type; the mask leaves only the permission bits to compare.
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
#endif
}

// The limit is the number of bytes that can be written before the failure; 100 is more than any
// row needs. An empty message stands for success, and the last column is what the file must hold
// afterwards, which is the old content in every failing row.
void TestSicherungen::anOrtSchreiben_data()
{
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<qint64>("grenze"); // bytes written before the write fails
    QTest::addColumn<bool>("platte");   // a real file size limit instead of a failing file
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QByteArray>("danach");
    const QByteArray laenger("0123456789AB");
    const QString zurueck =
        QStringLiteral("No space left on device; the file's old bytes were put back");
    QTest::newRow("longer") << laenger << qint64(100) << false << QString() << laenger;
    QTest::newRow("shorter") << QByteArray("012") << qint64(100) << false << QString()
                             << QByteArray("012");
    // No room for the longer file is found before an old byte is overwritten.
    QTest::newRow("longer, no room")
        << laenger << qint64(2) << false << QStringLiteral("No space left on device") << Alt;
#ifdef Q_OS_UNIX
    // A real limit applies to the size of the file and not to the bytes written, hence 7 + 2: the
    // file may grow by two of the five bytes it needs.
    QTest::newRow("longer, the disk is full")
        << laenger << qint64(Alt.size() + 2) << true << QStringLiteral("File too large") << Alt;
#endif
    // The first 5 bytes are the growth from 7 to 12 and succeed; the next 3 fall on old bytes. The
    // failure therefore comes when part of the old content is already overwritten and has to be
    // put back.
    QTest::newRow("longer, overwriting fails")
        << laenger << qint64(5 + 3) << false << zurueck << Alt;
    QTest::newRow("same length, overwriting fails")
        << QByteArray("0123456") << qint64(4) << false << zurueck << Alt;
    QTest::newRow("shorter, overwriting fails")
        << QByteArray("012") << qint64(1) << false << zurueck << Alt;
}

// The writer for a folder that takes no new file: it keeps the old file whole when it fails.
void TestSicherungen::anOrtSchreiben()
{
    QFETCH(QByteArray, neu);
    QFETCH(qint64, grenze);
    QFETCH(bool, platte);
    QFETCH(QString, meldung);
    QFETCH(QByteArray, danach);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), Alt);

    Ergebnis<> geschrieben;
    // The real size limit works on an ordinary QFile, the simulated one needs the failing file
    // class. Both go through the same anOrtSchreiben.
    if (platte) {
        QFile datei(pfad);
        // The result leaves through the captured variable, because QVERIFY checks what
        // unterGroessengrenze itself returns.
        QVERIFY(unterGroessengrenze(
            grenze, [&] { geschrieben = Dateizugriff::anOrtSchreiben(datei, neu); }));
    } else {
        Fehldatei datei(pfad, grenze);
        geschrieben = Dateizugriff::anOrtSchreiben(datei, neu);
    }

    // Success is turned into an empty text, so one comparison covers the rows that succeed and
    // those that fail.
    QCOMPARE(geschrieben ? QString() : geschrieben.error(), meldung);
    QCOMPARE(dateiLesen(pfad), danach);
}

// The expected content is 200000 times 'x' in every row. The data are that long so that a
// comparison in blocks has to get past its first block: the changed byte lies at 150000, and the
// failing read stops at 70000.
void TestSicherungen::zuruecklesen_data()
{
    QTest::addColumn<QByteArray>("aufPlatte");
    QTest::addColumn<qint64>("lesbar");
    QTest::addColumn<QString>("meldung");
    const QByteArray gross(200000, 'x');
    QByteArray spaeterAnders = gross;
    spaeterAnders[150000] = 'y';
    QTest::newRow("the same") << gross << qint64(-1) << "";
    QTest::newRow("one byte differs past the first block")
        << spaeterAnders << qint64(-1)
        << "the file read back differs from what was written at byte 150000";
    QTest::newRow("shorter") << gross.left(100) << qint64(-1)
                             << "the file read back holds 100 bytes instead of 200000";
    QTest::newRow("longer") << gross + "z" << qint64(-1)
                            << "the file read back holds 200001 bytes instead of 200000";
    QTest::newRow("the read fails")
        << gross << qint64(70000) << "the file cannot be read back: Input/output error";
}

void TestSicherungen::zuruecklesen()
{
    QFETCH(QByteArray, aufPlatte);
    QFETCH(qint64, lesbar);
    QFETCH(QString, meldung);
    // A negative value means that no read fails. The limit is then one more than the size, such as
    // 101 for the 100-byte row, so reading reaches the end of the data first.
    Fehlgeraet geraet(aufPlatte, lesbar < 0 ? aufPlatte.size() + 1 : lesbar);
    // Without Unbuffered, QIODevice would read ahead in chunks of its own and the failure would
    // not come where the row puts it.
    QVERIFY(geraet.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    const Ergebnis<> gleich = Dateizugriff::vergleichen(geraet, QByteArray(200000, 'x'));
    QCOMPARE(gleich ? QString() : gleich.error(), meldung);
}

namespace {

// Changes the file's last byte where it is, and keeps its time of last write as it was: the
// disk hands back other bytes than were written, and nothing else tells.
void platteVerdirbt(const QString& pfad)
{
#ifdef Q_OS_WIN
    const HANDLE griff =
        CreateFileW(reinterpret_cast<const wchar_t*>(pfad.utf16()), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME erstellt, gelesen, geschrieben;
    // The times are read before the write and set again after it through the same handle, which is
    // closed last.
    GetFileTime(griff, &erstellt, &gelesen, &geschrieben);
    // Counted from the end of the file, -1 is the position of its last byte.
    const LARGE_INTEGER letztes{.QuadPart = -1};
    SetFilePointerEx(griff, letztes, nullptr, FILE_END);
    DWORD n = 0;
    WriteFile(griff, "X", 1, &n, nullptr);
    SetFileTime(griff, &erstellt, &gelesen, &geschrieben);
    CloseHandle(griff);
#else
    const QByteArray name = QFile::encodeName(pfad);
    struct stat vorher
    {
    };
    ::stat(name.constData(), &vorher);
    QFile datei(pfad);
    // ReadWrite does not truncate, so the length stays and only the last byte changes: "neu"
    // becomes "neX". The file must hold at least one byte.
    if (datei.open(QIODevice::ReadWrite) && datei.seek(datei.size() - 1)) datei.write("X");
    // Closing flushes the byte to the file. If the times were set before that, the late write
    // would move the modification time again.
    datei.close();
    const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
    ::utimensat(AT_FDCWD, name.constData(), zeiten, 0);
#endif
}

} // namespace

// The rows fall into two groups: the disk returns wrong bytes in the file that this save wrote, or
// another program changed or replaced that file. Only in the first group may the old content be
// put back.
void TestSicherungen::abweichungNachDemSchreiben_data()
{
    QTest::addColumn<bool>("vorher");      // a file was there before
    QTest::addColumn<QString>("stoerung"); // what happens before a read-back
    QTest::addColumn<int>("stoerungen");   // how many read-backs find other bytes
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("folge");
    QTest::addColumn<QByteArray>("danach"); // what the file holds then, "-" for none
    using Folge = Dateizugriff::Schreibergebnis::Folge;
    // Spoiling the last byte turns "neu" into "neX", so the first difference is at offset 2.
    const QString verdorben =
        QStringLiteral("the file read back differs from what was written at byte 2");
    QTest::newRow("the old bytes go back")
        << true << "platte" << 1
        << verdorben + QStringLiteral("; the file's old bytes were put back")
        << int(Folge::Unberuehrt) << QByteArray("alt");
    // Both read-backs are disturbed. The first finds "neX", then "alt" is written back and spoiled
    // too, which leaves "alX" and the same complaint a second time within the message.
    QTest::newRow("they cannot go back either")
        << true << "platte" << 2
        << verdorben +
               QStringLiteral("; the file now differs from what it was, and its old bytes could "
                              "not be put back: ") +
               verdorben
        << int(Folge::NichtZurueckgelegt) << QByteArray("alX");
    QTest::newRow("a new file goes again")
        << false << "platte" << 1 << verdorben + QStringLiteral("; the new file was removed")
        << int(Folge::Unberuehrt) << QByteArray("-");
    const QString fremd =
        QStringLiteral("; another program wrote the file meanwhile, so nothing was put back");
    // The first three bytes agree, so it is the length that is reported: "neuX" has 4 bytes.
    QTest::newRow("another writer added to it")
        << true << "angehaengt" << 1
        << QStringLiteral("the file read back holds 4 bytes instead of 3") + fremd
        << int(Folge::Fremd) << QByteArray("neuX");
    // The lengths differ here as well, 5 against 3, but the message names the first differing
    // byte, 'f' in place of 'n' at offset 0.
    QTest::newRow("another writer replaced it")
        << true << "ersetzt" << 1
        << QStringLiteral("the file read back differs from what was written at byte 0") + fremd
        << int(Folge::Fremd) << QByteArray("fremd");
    QTest::newRow("another writer made a new file")
        << false << "ersetzt" << 1
        << QStringLiteral("the file read back differs from what was written at byte 0") + fremd
        << int(Folge::Fremd) << QByteArray("fremd");
}

// What reads back differs from what was written: the old file is put back while the file is
// still the one this write made, and the message says what the file holds now; another
// writer's bytes are never overwritten with the old ones.
void TestSicherungen::abweichungNachDemSchreiben()
{
    QFETCH(bool, vorher);
    QFETCH(QString, stoerung);
    QFETCH(int, stoerungen);
    QFETCH(QString, meldung);
    QFETCH(int, folge);
    QFETCH(QByteArray, danach);
    QTemporaryDir spiel;
    const QString pfad = vorher ? dateiAnlegen(spiel, QStringLiteral("a.trk"), "alt")
                                : spiel.filePath(QStringLiteral("a.trk"));
    int uebrig = stoerungen;
    // The hook is called before each read-back and is given the path. It does its harm only as
    // often as the row says: with a count of 1 the first call disturbs, and the next one, after
    // the old bytes went back, returns at once.
    Dateizugriff::vorDemZuruecklesen([&](const QString& datei) {
        if (uebrig-- <= 0) return;
        if (stoerung == QLatin1String("platte")) return platteVerdirbt(datei);
        if (stoerung == QLatin1String("angehaengt")) {
            QFile f(datei);
            if (f.open(QIODevice::Append)) f.write("X");
            return;
        }
        const QString neu = dateiAnlegen(spiel, QStringLiteral("fremd.trk"), "fremd");
        // QFile::rename does not overwrite, so the file has to be removed before the foreign one
        // can take its name.
        QFile::remove(datei);
        QFile::rename(neu, datei);
    });
    // The hook captures local variables by reference and would outlive them. The guard takes it
    // out on every way of leaving the test, also when a check returns early.
    const auto zuruecksetzen = qScopeGuard([] { Dateizugriff::vorDemZuruecklesen({}); });

    const Dateizugriff::Schreibergebnis geschrieben = Dateizugriff::schreiben(pfad, "neu");
    QVERIFY(!geschrieben);
    QCOMPARE(geschrieben.error(), meldung);
    QCOMPARE(int(geschrieben.folge()), folge);
    // A "-" stands for a file that must not exist afterwards, which an empty content could not
    // express.
    if (danach == "-")
        QVERIFY(!QFileInfo::exists(pfad));
    else
        QCOMPARE(dateiLesen(pfad), danach);
}

// Common file systems allow 255 bytes for a name. A copy's stamp adds 20, so 240 becomes 260 and
// is too long, while the file itself can still be saved. At 252 even the shorter addition for the
// temporary file no longer fits.
void TestSicherungen::langerName_data()
{
    QTest::addColumn<int>("laenge"); // bytes of the file's name
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("too long for the copy's name only") << 240 << true;
    QTest::newRow("too long for the temporary file too") << 252 << false;
}

// A name that leaves no room for a copy's time stamp gets a shorter copy name; one that leaves
// no room for the temporary file is refused with the reason.
void TestSicherungen::langerName()
{
    QFETCH(int, laenge);
    QFETCH(bool, gespeichert);
    QTemporaryDir spiel;
    // The extension takes 4 of the characters, so the whole name has exactly the wanted length.
    const QString name = QString(laenge - 4, u'n') + QStringLiteral(".trk");
    const QString pfad = dateiAnlegen(spiel, name, "alt");

    QVERIFY(Sicherungen::anlegen(pfad));
    const QList<Sicherung> liste = Sicherungen::liste(pfad);
    QCOMPARE(inhalte(liste), QByteArrayList{"alt"});
    // The copy's name is shortened in its base part; the extension has to survive.
    QVERIFY(QFileInfo(liste.first().pfad).fileName().endsWith(QLatin1String(".trk")));

    const Ergebnis<> geschrieben = Dateizugriff::schreiben(pfad, "neu");
    QCOMPARE(geschrieben.has_value(), gespeichert);
    if (!gespeichert)
        QCOMPARE(geschrieben.error(),
                 QStringLiteral("the file's name is too long for the temporary file beside it "
                                "that a safe save writes first"));
    QCOMPARE(dateiLesen(pfad), gespeichert ? QByteArray("neu") : QByteArray("alt"));
}

// A device limited to 4 bytes is given 10. The write must not pass for a success because a part of
// it went through. Unbuffered makes the limit show in the write itself and not in a later flush.
void TestSicherungen::ausschreibenMeldetKurzesSchreiben()
{
    Fehlgeraet geraet({}, 4);
    QVERIFY(geraet.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const Ergebnis<> geschrieben = Dateizugriff::ausschreiben(geraet, "0123456789");
    QVERIFY(!geschrieben);
    QCOMPARE(geschrieben.error(), QStringLiteral("No space left on device"));
}

// The row is the position on screen, the last column the position in the list passed in. They
// differ because the dialog shows the newest first: the third entry given is row 0, the first is
// row 1 and the second is row 2.
void TestSicherungen::dialogWaehlt_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("gewaehlt"); // index in the list given, -1 for none
    QTest::newRow("Restore takes the chosen row") << 1 << "WiederherstellenKnopf" << 0;
    QTest::newRow("a double click takes the row") << 2 << "" << 1;
    QTest::newRow("Cancel takes none") << 0 << "AbbrechenKnopf" << -1;
}

void TestSicherungen::dialogWaehlt()
{
    QFETCH(int, zeile);
    QFETCH(QString, knopf);
    QFETCH(int, gewaehlt);
    // The third copy is 1795 seconds later, which is 29 minutes and 55 seconds, and so shows as
    // 15:00:00.
    const QDateTime t(QDate(2026, 12, 16), QTime(14, 30, 5, 120));
    // The second copy's name says 09:00:00 while its time field says 14:30:05. The row expected
    // below has the latter, so the dialog must show the field and not read the name.
    const QList<Sicherung> sicherungen{
        {QStringLiteral("/b/3Ace.20261216-143005-120.sav"), QStringLiteral("/spiel/3Ace.sav"), t,
         1234},
        {QStringLiteral("/b/3Ace.20261214-090000-000.sav"), QStringLiteral("/spiel/3Ace.sav"),
         t.addDays(-2), 1200},
        {QStringLiteral("/b/x.20261216-150000-000.trk"), QStringLiteral("/spiel/x.trk"),
         t.addSecs(1795), 56},
    };
    Sicherungsdialog dialog(sicherungen, nullptr);
    dialog.show();
    QCOMPARE(dialog.objectName(), QStringLiteral("Sicherungsdialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Restore Backup"));
    auto* liste = dialog.findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
    auto* wiederherstellen =
        dialog.findChild<QPushButton*>(QStringLiteral("WiederherstellenKnopf"));
    QVERIFY(liste && wiederherstellen);
    QVERIFY(wiederherstellen->isDefault());
    // No row is chosen when the dialog opens, so Restore must stay disabled until the click
    // further down.
    QVERIFY(!wiederherstellen->isEnabled());

    QCOMPARE(liste->topLevelItemCount(), 3);
    const QStringList erwartet{QStringLiteral("2026-12-16|15:00:00|56|/spiel/x.trk"),
                               QStringLiteral("2026-12-16|14:30:05|1,234|/spiel/3Ace.sav"),
                               QStringLiteral("2026-12-14|14:30:05|1,200|/spiel/3Ace.sav")};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* eintrag = liste->topLevelItem(i);
        // The "Original" column in the system's spelling: with backslashes on Windows.
        QCOMPARE(QStringList({eintrag->text(0), eintrag->text(1), eintrag->text(2),
                              QDir::fromNativeSeparators(eintrag->text(3))})
                     .join(u'|'),
                 erwartet.at(i));
        QCOMPARE(eintrag->text(3), QDir::toNativeSeparators(erwartet.at(i).section(u'|', 3)));
    }

    // visualItemRect gives coordinates of the viewport, so the clicks go there and not to the tree
    // widget around it.
    const QRect ort = liste->visualItemRect(liste->topLevelItem(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort.center());
    QVERIFY(wiederherstellen->isEnabled());
    // An empty button name stands for the double click, which has to choose and close without any
    // button.
    if (knopf.isEmpty())
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ort.center());
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(knopf), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    const std::optional<Sicherung> wahl = dialog.gewaehlt();
    // In the Cancel row a line was clicked before, so this also checks that a mere selection does
    // not count as a choice.
    QCOMPARE(wahl.has_value(), gewaehlt >= 0);
    if (wahl) QCOMPARE(wahl->pfad, sicherungen.at(gewaehlt).pfad);
}

// Two copies of the same second are told apart by their milliseconds; others keep the seconds.
void TestSicherungen::dialogZeigtGleicheSekundeGetrennt()
{
    // The first two copies fall at 05.120 and 05.450 of the same minute, the third five seconds
    // earlier. It has milliseconds too, but stands alone in its second and so shows none.
    const QDateTime t(QDate(2026, 12, 16), QTime(14, 30, 5, 120));
    const QList<Sicherung> sicherungen{
        {QStringLiteral("/b/a.20261216-143005-450.trk"), QStringLiteral("/a.trk"), t.addMSecs(330),
         1},
        {QStringLiteral("/b/a.20261216-143005-120.trk"), QStringLiteral("/a.trk"), t, 1},
        {QStringLiteral("/b/a.20261216-143000-120.trk"), QStringLiteral("/a.trk"), t.addSecs(-5),
         1},
    };
    Sicherungsdialog dialog(sicherungen, nullptr);
    auto* liste = dialog.findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
    QVERIFY(liste);
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("14:30:05.450"));
    QCOMPARE(liste->topLevelItem(1)->text(1), QStringLiteral("14:30:05.120"));
    QCOMPARE(liste->topLevelItem(2)->text(1), QStringLiteral("14:30:00"));
}

// A row says where an obstacle stands and what it is. The messages carry place marks that the test
// fills in: %1 the lock folder, %2 the backups folder, %3 the lock and %4 the target of the link.
void TestSicherungen::sperrpfade_data()
{
    QTest::addColumn<QString>("wo");  // "ordner": the backups folder, "sperren": its locks,
                                      // "sperre": the file's lock
    QTest::addColumn<QString>("was"); // "datei", "ordner" or "verweis" (to nowhere)
    QTest::addColumn<QString>("meldung");
    const QString ordnerGrund = QStringLiteral("the lock folder %1 cannot be used: ");
    const QString sperreGrund = QStringLiteral("the lock %3 cannot be used: ");
    QTest::newRow("a plain file where the backups folder should be")
        << "ordner"
        << "datei"
        << ordnerGrund + QStringLiteral("%2 is a plain file where a folder "
                                        "should be");
    QTest::newRow("a plain file where the lock folder should be")
        << "sperren"
        << "datei"
        << ordnerGrund + QStringLiteral("%1 is a plain file where a folder "
                                        "should be");
    QTest::newRow("a folder where the lock should be")
        << "sperre"
        << "ordner" << sperreGrund + QStringLiteral("it is a folder");
#ifndef Q_OS_WIN
    // Windows makes no links of this kind without rights a user lacks.
    QTest::newRow("the lock folder a link to nowhere")
        << "sperren"
        << "verweis"
        << ordnerGrund + QStringLiteral("%1 is a symbolic link to %4, which does not exist");
    QTest::newRow("the backups folder a link to nowhere")
        << "ordner"
        << "verweis"
        << ordnerGrund + QStringLiteral("%2 is a symbolic link to %4, which does not exist");
    QTest::newRow("the lock a link to nowhere")
        << "sperre"
        << "verweis"
        << sperreGrund + QStringLiteral("it is a symbolic link to %4, which does not exist");
#endif
}

// Whatever stands where a lock or its folder belongs is named as what it is, and the save it
// was for does not go on.
void TestSicherungen::sperrpfade()
{
    QFETCH(QString, wo);
    QFETCH(QString, was);
    QFETCH(QString, meldung);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), "alt");
    const QString ordner = Sicherungen::ordner();
    const QString sperren = Sicherungen::sperrordner();
    const QString sperre = sperren + u'/' + Sicherungen::sperrname(pfad);
    const QString ziel = spiel.filePath(QStringLiteral("nirgends"));
    const QString stelle = wo == QLatin1String("ordner")    ? ordner
                           : wo == QLatin1String("sperren") ? sperren
                                                            : sperre;
    // Only the parent is made, so that the place itself is still free for the obstacle.
    QVERIFY(QDir().mkpath(QFileInfo(stelle).absolutePath()));
    if (was == QLatin1String("datei")) ersetzen(stelle, "im Weg");
    if (was == QLatin1String("ordner")) QVERIFY(QDir().mkpath(stelle));
    // The target is never made, so the link leads nowhere and a plain test for existence would
    // report that nothing is there.
    if (was == QLatin1String("verweis")) QVERIFY(QFile::link(ziel, stelle));

    // The constructor tries to take the lock, and gehalten tells afterwards whether that worked or
    // why not.
    const Sicherungen::Dateisperre gesperrt(pfad);

    QVERIFY(!gesperrt.gehalten());
    // The marks are replaced one by one by name. QString::arg would fill the lowest number
    // present, and the rows do not all use the same marks.
    meldung.replace(QStringLiteral("%1"), QDir::toNativeSeparators(sperren))
        .replace(QStringLiteral("%2"), QDir::toNativeSeparators(ordner))
        .replace(QStringLiteral("%3"), QDir::toNativeSeparators(sperre))
        .replace(QStringLiteral("%4"), QDir::toNativeSeparators(ziel));
    QCOMPARE(gesperrt.gehalten().error(), meldung);
}

void TestSicherungen::nachtragBeimAnlegen_data()
{
    QTest::addColumn<QString>("weg"); // "datei": the file's index, "ordner": the index folder
    QTest::newRow("the file's index removed") << "datei";
    QTest::newRow("the index folder removed") << "ordner";
}

// A save after the index lost a file's copies takes them in and says how many, once.
void TestSicherungen::nachtragBeimAnlegen()
{
    QFETCH(QString, weg);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), "eins");
    // The result of anlegen is the number of copies that were missing from the index and got
    // entered. The fallback of -1 keeps a failure apart from a proper 0.
    QCOMPARE(Sicherungen::anlegen(pfad).value_or(-1), 0);
    const QString herkunft = QFileInfo(pfad).canonicalFilePath();
    if (weg == QLatin1String("datei"))
        QVERIFY(QFile::remove(Sicherungen::indexdatei(herkunft)));
    else
        QVERIFY(QDir(Sicherungen::indexordner()).removeRecursively());

    ersetzen(pfad, "zwei");
    // The copy of "eins" is still on disk without an entry, so this call enters it and counts 1;
    // the copy of "zwei" it makes itself is not counted. The next call finds nothing missing and
    // is back at 0.
    QCOMPARE(Sicherungen::anlegen(pfad).value_or(-1), 1);
    ersetzen(pfad, "drei");
    QCOMPARE(Sicherungen::anlegen(pfad).value_or(-1), 0);
    QCOMPARE(inhalte(Sicherungen::liste(pfad)), (QByteArrayList{"drei", "zwei", "eins"}));
    QCOMPARE(Sicherungen::indexnachtrag(1).value_or(QString()),
             QStringLiteral("1 copies were missing from the index of the backups; they are listed "
                            "now."));
}

void TestSicherungen::fremdesOriginal_data()
{
    QTest::addColumn<bool>("mitDatei"); // listed for the file, or every copy
    QTest::newRow("the file's copies") << true;
    QTest::newRow("every copy") << false;
}

// An index whose "original" names another file than the one it is found by is damage: its
// copies are listed by their names, never under the other file, so no restore writes there.
void TestSicherungen::fremdesOriginal()
{
    QFETCH(bool, mitDatei);
    QTemporaryDir spiel;
    const QString pfad = dateiAnlegen(spiel, QStringLiteral("a.trk"), "eins");
    const QString anderer = spiel.filePath(QStringLiteral("anderer.trk"));
    QVERIFY(Sicherungen::anlegen(pfad));
    const QString indexdatei = Sicherungen::indexdatei(QFileInfo(pfad).canonicalFilePath());
    const QString kopie = QFileInfo(Sicherungen::liste(pfad).first().pfad).fileName();
    // The index stays valid JSON with the right copy in it; only the original is wrong. The damage
    // can thus be found only by comparing that path with the file the index belongs to.
    ersetzen(indexdatei, QJsonDocument(QJsonObject{{QStringLiteral("original"), anderer},
                                                   {QStringLiteral("copies"), QJsonArray{kopie}}})
                             .toJson());

    const QList<Sicherung> liste = Sicherungen::liste(mitDatei ? pfad : QString());
    QCOMPARE(liste.size(), 1);
    // The wrong path must show up in neither listing: with the file given, the copy is assigned to
    // that file, and without it the original stays empty.
    QCOMPARE(liste.first().original, mitDatei ? QFileInfo(pfad).canonicalFilePath() : QString());
    QVERIFY(Sicherungen::indexschaden(mitDatei ? pfad : QString())
                .value_or(QString())
                .contains(QStringLiteral("which is not the file it belongs to")));
    // The restore is the left operand and so runs in both rows. It must fail when no file is
    // given; when one is given, either result passes, and what counts is the next check, that
    // nothing was written to the other path.
    QVERIFY(!Sicherungen::wiederherstellen(liste.first()) || mitDatei);
    QVERIFY(!QFileInfo::exists(anderer));
}
