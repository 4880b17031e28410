/*
 * Runs the built program in a fresh temporary folder on several files, or on two folders, and
 * compares its exit code, printed text and the files left behind with a table. A _data slot names
 * files relative to that folder; its test slot writes them with anlegen, turns names into full
 * paths with pfade, starts the program through Programmlauf and takes the folder out of the answer
 * with zeilen. Expected values that come from the program itself are fetched by further --dump
 * runs on one file. The progress test needs a Unix pseudo-terminal, and the wildcard test calls
 * Platzhalter::aufloesen directly without starting a process.
 */
#include "tst_Stapel.h"

#include "Programmlauf.h"
#include "Testumgebung.h"
#include "app/cli/Platzhalter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace {

// A function pointer, so the tables below can write beispiel(sav) as a plain call.
constexpr auto beispiel = &Programmlauf::beispiel;

// The files of a run, by their names in the run's folder (with folders of their own, "a/x.sav").
using Dateien = QList<std::pair<QString, QByteArray>>;

// These four names serve twice: as the argument of beispiel and as the file's name in the run's
// folder.
const QString trk = QStringLiteral("brevanto.trk");
const QString rpl = QStringLiteral("replay.rpl");
const QString sav = QStringLiteral("3Ace.sav");
const QString sim = QStringLiteral("roadster.sim");

// Profiles take their name from the file's: these keep theirs when saved.
Dateien profile(const QStringList& namen)
{
    // Each entry holds the bytes of the same sample, so the profiles all start with the same
    // money, the 1500 that the dry-run rows expect as the old value.
    Dateien dateien;
    for (const QString& name : namen)
        dateien.append({name, beispiel(sav)});
    return dateien;
}

// Must return void: a failing QVERIFY records the failure and returns from this helper only, while
// the test that called it goes on.
void anlegen(const QTemporaryDir& heim, const Dateien& dateien)
{
    // Written in list order. A name listed twice ends up with the later content, which ordner_data
    // uses to replace b/brevanto.trk.
    for (const auto& [name, inhalt] : dateien) {
        QVERIFY(QDir(heim.path()).mkpath(QFileInfo(heim.filePath(name)).path()));
        Programmlauf::schreiben(heim.filePath(name), inhalt);
    }
}

// Order and duplicates are kept, so {trk, trk} becomes the same path twice on the command line.
QStringList pfade(const QTemporaryDir& heim, const QStringList& namen)
{
    QStringList liste;
    for (const QString& name : namen)
        liste << heim.filePath(name);
    return liste;
}

// The lines of a run's text, with the folder of the run left out of them.
QStringList zeilen(const QTemporaryDir& heim, QString text)
{
    // The program may spell a path with forward slashes or in the system's own way, so both
    // spellings of the folder are cut. "<folder>/3Ace.sav: ..." becomes "3Ace.sav: ...", which a
    // table can hold although the temporary folder changes with each run.
    text.replace(QDir(heim.path()).absolutePath() + u'/', QString());
    text.replace(QDir::toNativeSeparators(QDir(heim.path()).absolutePath()) + u'\\', QString());
    QStringList liste = text.split(u'\n');
    // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
    // "". Dropping it also turns an empty text into an empty list, which equals the QStringList()
    // of rows that expect no output.
    if (liste.last().isEmpty()) liste.removeLast();
    return liste;
}

// The dump of one file by itself, used as the reference for other runs. If the output is not a
// JSON object the result is an empty object, so a failed run shows up as a mismatch in the caller.
QJsonObject einzelauszug(const QTemporaryDir& heim, const QString& pfad)
{
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--dump"), pfad});
    return QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
}

// Reads the value back through a new process, from the saved file. A missing key or a failed dump
// gives -1, which cannot pass for the 777 the tests look for.
int geld(const QTemporaryDir& heim, const QString& name)
{
    return einzelauszug(heim, heim.filePath(name)).value(QStringLiteral("money")).toInt(-1);
}

// How many copies of profiles the run's backups folder holds (on Windows the user's, which other
// tests use too: only a difference tells).
int kopien(const QTemporaryDir& heim)
{
    // Only files directly in the folder count, as the iterator is not told to enter subfolders.
    // The filter leaves out copies of tracks and other kinds.
    int anzahl = 0;
    QDirIterator it(Programmlauf::sicherungsordner(heim), {QStringLiteral("*.sav")}, QDir::Files);
    while (it.hasNext())
        it.next(), ++anzahl;
    return anzahl;
}

} // namespace

// Several files: one compact line each, with "file" the path as given, in their order; a
// refused one leaves the others printed, is said after its name and named at the end.
void TestStapel::auszug_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QStringList>("namen"); // as given, in this order
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("gedruckt"); // the files with a line, in order
    QTest::addColumn<QStringList>("fehler");

    // Created in another order than the first row names them. That row's order is not alphabetical
    // either, so output that followed the folder instead of the command line would fail.
    const Dateien vier{
        {trk, beispiel(trk)}, {rpl, beispiel(rpl)}, {sav, beispiel(sav)}, {sim, beispiel(sim)}};
    QTest::newRow("the four kinds") << vier << QStringList{sim, trk, sav, rpl} << 0
                                    << QStringList{sim, trk, sav, rpl} << QStringList();
    // A repeated name is not merged: two arguments give two lines.
    QTest::newRow("the same file twice")
        << vier << QStringList{trk, trk} << 0 << QStringList{trk, trk} << QStringList();
    // The four bytes "kurz" are no valid profile. The track before it and the simulation after it
    // must still be printed, and the exit code is 1 although two of three files succeeded.
    QTest::newRow("one refused among good ones")
        << (Dateien(vier) << std::pair{QStringLiteral("kaputt.sav"), QByteArray("kurz")})
        << QStringList{trk, QStringLiteral("kaputt.sav"), sim} << 1 << QStringList{trk, sim}
        << QStringList{QStringLiteral("kaputt.sav: This File is not correct!"),
                       QStringLiteral("refused: kaputt.sav")};
    // Neither fehlt.rpl nor notes.txt is created. The second is still refused for its kind and not
    // as missing, so the kind decides first. All the reasons come before the closing list of
    // refused names.
    QTest::newRow("missing and of no kind")
        << vier << QStringList{QStringLiteral("fehlt.rpl"), rpl, QStringLiteral("notes.txt")} << 1
        << QStringList{rpl}
        << QStringList{QStringLiteral("fehlt.rpl: Can not open the File! (no such file)"),
                       QStringLiteral("notes.txt: Unknow File Type!"),
                       QStringLiteral("refused: fehlt.rpl"), QStringLiteral("refused: notes.txt")};
}

void TestStapel::auszug()
{
    QFETCH(Dateien, dateien);
    QFETCH(QStringList, namen);
    QFETCH(int, code);
    QFETCH(QStringList, gedruckt);
    QFETCH(QStringList, fehler);

    QTemporaryDir heim;
    anlegen(heim, dateien);
    const Programmlauf lauf =
        Programmlauf::starten(heim, QStringList{QStringLiteral("--dump")} + pfade(heim, namen));
    QCOMPARE(lauf.code, code);
    QCOMPARE(zeilen(heim, lauf.fehler), fehler);
    const QStringList ausgabe = lauf.aus.split(u'\n');
    // Two printed files give "x\ny\n", which splits into three pieces, the last one empty.
    // Checking the size here also keeps the index in the loop below within the list.
    QCOMPARE(ausgabe.size(), gedruckt.size() + 1);
    QCOMPARE(ausgabe.last(), QString());
    for (qsizetype i = 0; i < gedruckt.size(); ++i) {
        QJsonParseError lesefehler;
        QJsonObject zeile = QJsonDocument::fromJson(ausgabe[i].toUtf8(), &lesefehler).object();
        QCOMPARE(lesefehler.error, QJsonParseError::NoError);
        // Taking "file" out checks the path exactly as it was given and leaves the rest of the
        // object, which must equal the dump of that file alone.
        QCOMPARE(zeile.take(QStringLiteral("file")).toString(), heim.filePath(gedruckt[i]));
        QCOMPARE(zeile, einzelauszug(heim, heim.filePath(gedruckt[i])));
    }
}

// One change for several files: each saved or refused on its own, with its own backup and its
// messages after its name; --dry-run saves nothing and says what would change.
void TestStapel::anwenden_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QByteArray>("aenderungen");
    QTest::addColumn<bool>("eingabe"); // given on standard input, as "-"
    QTest::addColumn<bool>("probe");   // --dry-run
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("ausgabe");
    QTest::addColumn<QStringList>("fehler");
    QTest::addColumn<QStringList>("geaendert"); // the profiles whose money is 777 afterwards

    // Names in the order given to the program. Rows use mid() to pass fewer of them, while all
    // three files still exist in the folder.
    const QStringList drei{QStringLiteral("3Ace.sav"), QStringLiteral("3Bob.sav"),
                           QStringLiteral("3Cid.sav")};
    const QByteArray geld = R"({"money": 777})";
    const QStringList keine;
    // Two different refusals: 3Kap.sav cannot be read as a profile, and the track is readable but
    // has no "money" key.
    const Dateien mitKaputt = profile(drei) << std::pair{QStringLiteral("3Kap.sav"), "kurz"}
                                            << std::pair{trk, beispiel(trk)};
    // The refused files stand between two good ones, so stopping at the first refusal would leave
    // 3Bob.sav unsaved. 3Cid.sav exists but is not named and must stay as it was.
    const QStringList gemischt{drei[0], QStringLiteral("3Kap.sav"), trk, drei[1]};
    // Shared by the real run and the dry run: both must give the same messages, though they end
    // with exit codes 1 and 2.
    const QStringList gemischtFehler{QStringLiteral("3Kap.sav: This File is not correct!"),
                                     QStringLiteral("brevanto.trk: money: unknown key"),
                                     QStringLiteral("refused: 3Kap.sav"),
                                     QStringLiteral("refused: brevanto.trk")};

    QTest::newRow("every file saved")
        << profile(drei) << drei << geld << false << false << 0 << keine << keine << drei;
    QTest::newRow("the changes from standard input")
        << profile(drei) << drei << geld << true << false << 0 << keine << keine << drei;
    // The changes arrive on standard input and only 3Bob.sav is named; its two neighbours must
    // keep their bytes.
    QTest::newRow("one file from standard input, as a pipe from --dump gives it")
        << profile(drei) << drei.mid(1, 1) << geld << true << false << 0 << keine << keine
        << drei.mid(1, 1);
    QTest::newRow("refused ones among good ones")
        << mitKaputt << gemischt << geld << false << false << 1 << keine << gemischtFehler
        << QStringList{drei[0], drei[1]};
    // A line of a dump of several files goes back to another file all the same.
    QTest::newRow("a file key is ignored")
        << profile(drei) << drei.mid(0, 2)
        << QByteArray(R"({"file": "/elsewhere/9Zed.sav", "kind": "sav", "money": 777})") << false
        << false << 0 << keine << keine << drei.mid(0, 2);
    // The text {"money": with its trailing space is 10 characters long, so the error at character
    // 10 is the end of the input. The input is read once for the whole run: one message for it,
    // then each file is listed as refused.
    QTest::newRow("unreadable changes refuse every file")
        << profile(drei) << drei.mid(0, 2) << QByteArray(R"({"money": )") << true << false << 1
        << keine
        << QStringList{QStringLiteral(
                           "standard input: malformed JSON at character 10: unterminated "
                           "object"),
                       QStringLiteral("refused: 3Ace.sav"), QStringLiteral("refused: 3Bob.sav")}
        << keine;
    // Empty input is malformed JSON, not an empty set of changes. With a single file there is no
    // closing "refused:" line, unlike the row above.
    QTest::newRow("no standard input")
        << profile(drei) << drei.mid(0, 1) << QByteArray() << true << false << 1 << keine
        << QStringList{QStringLiteral("standard input: malformed JSON at character 0: illegal "
                                      "value")}
        << keine;

    // A dry run ends with 1 when something would change, 0 when nothing would and 2 when a file
    // was refused. With several files, each file's changes stand under its name.
    QTest::newRow("dry run of several files")
        << profile(drei) << drei << geld << false << true << 1
        << QStringList{QStringLiteral("3Ace.sav:"), QStringLiteral("money: 1500 -> 777"),
                       QStringLiteral("3Bob.sav:"), QStringLiteral("money: 1500 -> 777"),
                       QStringLiteral("3Cid.sav:"), QStringLiteral("money: 1500 -> 777")}
        << keine << keine;
    // A single file gets its changes without the heading line that names it.
    QTest::newRow("dry run of one file, from standard input")
        << profile(drei) << drei.mid(0, 1) << geld << true << true << 1
        << QStringList{QStringLiteral("money: 1500 -> 777")} << keine << keine;
    // 1500 is the value already stored and "file" is ignored, so the files are not even named and
    // the exit code is 0.
    QTest::newRow("dry run that would change nothing")
        << profile(drei) << drei << QByteArray(R"({"money": 1500, "file": "x"})") << false << true
        << 0 << keine << keine << keine;
    // Two files would change and two are refused: 2 wins over 1. The refused ones get no heading
    // in the output, only their messages among the errors.
    QTest::newRow("dry run with refused ones")
        << mitKaputt << gemischt << geld << false << true << 2
        << QStringList{QStringLiteral("3Ace.sav:"), QStringLiteral("money: 1500 -> 777"),
                       QStringLiteral("3Bob.sav:"), QStringLiteral("money: 1500 -> 777")}
        << gemischtFehler << keine;
    // What the window would store, not what was asked: the record holder is cut to its field.
    QTest::newRow("dry run says what the window would store")
        << Dateien{{trk, beispiel(trk)}} << QStringList{trk}
        << QByteArray(R"({"tracks": [{"records": [{"holder": "Abcdefghijklmnopqrstuvwxyz"}]}]})")
        << false << true << 1
        << QStringList{QStringLiteral(
               "tracks[0].records[0].holder: \"Ilse Kamber\" -> \"Abcdefghijklmnopqrs\"")}
        << keine << keine;
}

void TestStapel::anwenden()
{
    QFETCH(Dateien, dateien);
    QFETCH(QStringList, namen);
    QFETCH(QByteArray, aenderungen);
    QFETCH(bool, eingabe);
    QFETCH(bool, probe);
    QFETCH(int, code);
    QFETCH(QStringList, ausgabe);
    QFETCH(QStringList, fehler);
    QFETCH(QStringList, geaendert);

    QTemporaryDir heim;
    anlegen(heim, dateien);
    // Counted before the run, because only the growth of the folder can be checked at the end.
    const int kopienVorher = kopien(heim);
    QStringList argumente{QStringLiteral("--apply")};
    if (eingabe) {
        argumente << QStringLiteral("-");
    } else {
        // The file of changes lies in the run's folder but is not part of dateien, so the loop
        // over the files below does not look at it.
        argumente << heim.filePath(QStringLiteral("changes.json"));
        Programmlauf::schreiben(argumente.last(), aenderungen);
    }
    // The option goes between the changes and the files; whatever pfade adds after it is a file to
    // change.
    if (probe) argumente << QStringLiteral("--dry-run");
    const Programmlauf lauf = Programmlauf::starten(heim, argumente + pfade(heim, namen),
                                                    eingabe ? aenderungen : QByteArray());
    // The texts are compared before the exit code, so a failure shows the program's own message
    // and not just a differing number.
    QCOMPARE(zeilen(heim, lauf.fehler), fehler);
    QCOMPARE(zeilen(heim, lauf.aus), ausgabe);
    QCOMPARE(lauf.code, code);
    // Goes over every file created, not only the named ones. A file is either listed in geaendert
    // and now holds 777, or must be byte for byte what was written, which covers refused files,
    // dry runs and files never named.
    for (const auto& [name, inhalt] : dateien) {
        if (geaendert.contains(name))
            QCOMPARE(geld(heim, name), 777);
        else
            QCOMPARE(Testumgebung::dateiLesen(heim.filePath(name)), inhalt);
    }
    // Each saved file has its own backup; nothing else was kept.
    QCOMPARE(kopien(heim) - kopienVorher, geaendert.size());
}

// Two folders: the files of the editor's kinds named alike in both, each that differs under its
// name; those in one folder only added or removed; other files left out.
void TestStapel::ordner_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QStringList>("fehler");

    // notes.txt differs between the folders and only-here.txt exists in one of them, yet the rows
    // using this list alone expect no difference: files of other kinds must not count.
    const Dateien gleich{{QStringLiteral("a/3Ace.sav"), beispiel(sav)},
                         {QStringLiteral("b/3Ace.sav"), beispiel(sav)},
                         {QStringLiteral("a/brevanto.trk"), beispiel(trk)},
                         {QStringLiteral("b/brevanto.trk"), beispiel(trk)},
                         {QStringLiteral("a/notes.txt"), "one"},
                         {QStringLiteral("b/notes.txt"), "two"},
                         {QStringLiteral("a/only-here.txt"), "one"}};
    // A copy of the sample with its first byte replaced, which gives exactly one differing byte at
    // offset 0.
    QByteArray anders = beispiel(trk);
    anders[0] = '\x7f';
    // b/brevanto.trk is now listed twice and the later, changed content is the one left on disk.
    // The simulation exists only in a and the replay only in b.
    const Dateien verschieden = Dateien(gleich)
                                << std::pair{QStringLiteral("b/brevanto.trk"), anders}
                                << std::pair{QStringLiteral("a/roadster.sim"), beispiel(sim)}
                                << std::pair{QStringLiteral("b/replay.rpl"), beispiel(rpl)};
    // The changed byte belongs to no field, so it is reported by count and offset and not as an
    // old and a new value.
    const QString byte =
        QStringLiteral("bytes that no field line shows: 1 differ, the first at offset 0");

    // Without differences the plain form prints nothing at all, while the JSON form in the next
    // row still prints an empty array, so its reader gets a valid document.
    QTest::newRow("alike") << gleich << false << 0 << QString() << QStringList();
    QTest::newRow("alike, JSON") << gleich << true << 0 << QStringLiteral("[\n]\n")
                                 << QStringList();
    // One list sorted by file name, not grouped by sort of difference. "added" means found only in
    // the second folder, "removed" only in the first.
    QTest::newRow("changed, added and removed")
        << verschieden << false << 1
        << QStringLiteral("brevanto.trk:\n") + byte +
               QStringLiteral("\nreplay.rpl: added\nroadster.sim: removed\n")
        << QStringList();
    // The expected text comes from Qt's own writer, so the program must match its indentation and
    // its sorted keys exactly. For the single byte, "from" and "to" are both 0: the end of the
    // range is included.
    QTest::newRow("changed, added and removed, JSON")
        << verschieden << true << 1
        << QString::fromUtf8(
               QJsonDocument(
                   QJsonArray{
                       QJsonObject{{QStringLiteral("file"), trk},
                                   {QStringLiteral("key"), QStringLiteral("bytes")},
                                   {QStringLiteral("count"), 1},
                                   {QStringLiteral("from"), 0},
                                   {QStringLiteral("to"), 0}},
                       QJsonObject{{QStringLiteral("file"), rpl}, {QStringLiteral("added"), true}},
                       QJsonObject{{QStringLiteral("file"), sim},
                                   {QStringLiteral("removed"), true}}})
                   .toJson(QJsonDocument::Indented))
        << QStringList();
    // One pair that cannot be read is said; the others are still compared.
    QTest::newRow("one refused")
        << (Dateien(verschieden) << std::pair{QStringLiteral("a/3Kap.sav"), "kurz"}
                                 << std::pair{QStringLiteral("b/3Kap.sav"), "kurz"})
        << false << 2
        << QStringLiteral("brevanto.trk:\n") + byte +
               QStringLiteral("\nreplay.rpl: added\nroadster.sim: removed\n")
        // The path in the system's spelling: with a backslash on Windows.
        << QStringList{QDir::toNativeSeparators(QStringLiteral("a/3Kap.sav")) +
                       QStringLiteral(": This File is not correct!")};
    // Here b is itself a file and not a folder. The mixed pair is refused as a whole with exit
    // code 2, before anything is printed as a difference.
    QTest::newRow("a folder and a file")
        << Dateien{{QStringLiteral("a/3Ace.sav"), beispiel(sav)},
                   {QStringLiteral("b"), beispiel(sav)}}
        << false << 2 << QString()
        << QStringList{QStringLiteral("a is a folder, b is not: --diff compares two files or two "
                                      "folders")};
}

void TestStapel::ordner()
{
    QFETCH(Dateien, dateien);
    QFETCH(bool, json);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QStringList, fehler);

    QTemporaryDir heim;
    // The folders a and b come into being through the names in the table, such as a/3Ace.sav.
    anlegen(heim, dateien);
    QStringList argumente{QStringLiteral("--diff"), heim.filePath(QStringLiteral("a")),
                          heim.filePath(QStringLiteral("b"))};
    if (json) argumente << QStringLiteral("--json");
    const Programmlauf lauf = Programmlauf::starten(heim, argumente);
    QCOMPARE(zeilen(heim, lauf.fehler), fehler);
    // Compared as raw text and not through zeilen, so the final newline and an entirely empty
    // output are checked as well.
    QCOMPARE(lauf.aus, ausgabe);
    QCOMPARE(lauf.code, code);
}

// The count of files done goes to a terminal only, with more than a few files, and leaves
// nothing behind on it.
void TestStapel::fortschritt_data()
{
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("gezeigt");

    // The local lists stand for command lines. changes.json, a and b are placeholders that the
    // test turns into full paths.
    const QStringList auszug{QStringLiteral("--dump")};
    const QStringList anwenden{QStringLiteral("--apply"), QStringLiteral("changes.json")};
    const QStringList probe = QStringList(anwenden) << QStringLiteral("--dry-run");
    // Three modes with three rows each. Together they only fix that 3 files show no count and 8
    // do; the exact limit between them is left open.
    for (const auto& [name, option] : {std::pair{"--dump", auszug}, std::pair{"--apply", anwenden},
                                       std::pair{"--dry-run", probe}}) {
        QTest::addRow("%s, many files, a terminal", name) << option << 8 << true << true;
        QTest::addRow("%s, few files, a terminal", name) << option << 3 << true << false;
        QTest::addRow("%s, many files, a file", name) << option << 8 << false << false;
    }
    QTest::newRow("--diff of folders, a terminal")
        << QStringList{QStringLiteral("--diff"), QStringLiteral("a"), QStringLiteral("b")} << 8
        << true << true;
    QTest::newRow("--diff of folders, a file")
        << QStringList{QStringLiteral("--diff"), QStringLiteral("a"), QStringLiteral("b")} << 8
        << false << false;
}

void TestStapel::fortschritt()
{
#ifndef Q_OS_UNIX
    // QSKIP leaves the test at once, so a system without this terminal reports the rows as skipped
    // and not as passed.
    QSKIP("the pseudo-terminal is a Unix one");
#else
    QFETCH(QStringList, option);
    QFETCH(int, anzahl);
    QFETCH(bool, terminal);
    QFETCH(bool, gezeigt);

    QTemporaryDir heim;
    Programmlauf::schreiben(heim.filePath(QStringLiteral("changes.json")), R"({"money": 777})");
    QStringList argumente;
    // A part ending in .json or just one character long is a file or folder name and gets the
    // run's folder in front: "a" and "changes.json" are completed, "--dump" stays. A new option
    // must not fall under this rule by accident.
    for (const QString& teil : option)
        argumente << (teil.endsWith(QLatin1String(".json")) || teil.size() == 1
                          ? heim.filePath(teil)
                          : teil);
    const bool ordner = option.first() == QLatin1String("--diff");
    // Names run from 3Pa.sav up to 3Ph.sav for 8 files. For --diff each goes into both folders
    // with the same content and adds no argument, as the two folders are already on the command
    // line.
    for (int i = 0; i < anzahl; ++i) {
        const QString name = QStringLiteral("3P%1.sav").arg(QChar(u'a' + i));
        if (ordner) {
            anlegen(heim, {{QStringLiteral("a/") + name, beispiel(sav)},
                           {QStringLiteral("b/") + name, beispiel(sav)}});
        } else {
            Programmlauf::schreiben(heim.filePath(name), beispiel(sav));
            argumente << heim.filePath(name);
        }
    }

    // A pseudo-terminal in raw mode, so what reaches it is what was written.
    const int haupt = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(haupt >= 0);
    // Both calls must succeed before the other end of the terminal can be opened.
    QVERIFY(grantpt(haupt) == 0 && unlockpt(haupt) == 0);
    // ptsname may reuse its buffer on a later call, so the name is copied into a QString at once.
    const QString neben = QString::fromLocal8Bit(ptsname(haupt));
    // Kept open until the reading is over, so the raw mode set through it lasts while the program
    // opens and closes the same terminal. O_NOCTTY keeps it from becoming the test's controlling
    // terminal.
    const int nebenOffen = ::open(ptsname(haupt), O_RDWR | O_NOCTTY);
    QVERIFY(nebenOffen >= 0);
    termios modus{};
    QVERIFY(tcgetattr(nebenOffen, &modus) == 0);
    // Without raw mode the terminal would rewrite the output, for instance turn "\n" into "\r\n",
    // and the exact comparison at the end would fail.
    cfmakeraw(&modus);
    QVERIFY(tcsetattr(nebenOffen, TCSANOW, &modus) == 0);
    const QString datei = heim.filePath(QStringLiteral("fehler.txt"));

    // The last argument is the path that receives the watched output: the terminal's second end or
    // an ordinary file. The rest of the run is the same in both cases.
    const std::unique_ptr<QProcess> programm =
        Programmlauf::beginnen(heim, argumente, terminal ? neben : datei);
    // Ends the program's standard input, so a read from it would meet the end instead of waiting
    // for the test.
    programm->closeWriteChannel();
    const Programmlauf lauf = Programmlauf::abwarten(*programm);
    // 1 is right for the dry run, which finds changes to make; the other modes end with 0 here. A
    // refusal in --diff or a dry run would give 2 and fail.
    QVERIFY(lauf.code >= 0 && lauf.code <= 1);
    QByteArray gelesen;
    if (terminal) {
        // The program has ended and its text waits in the terminal's buffer. The test still holds
        // the second end open, so a blocking read would wait forever once the buffer is empty;
        // non-blocking, it returns -1 and ends the loop. Nothing is read while the program runs,
        // so its text has to fit that buffer.
        fcntl(haupt, F_SETFL, fcntl(haupt, F_GETFL) | O_NONBLOCK);
        char stueck[4096];
        for (ssize_t n; (n = ::read(haupt, stueck, sizeof stueck)) > 0;)
            gelesen.append(stueck, n);
    } else {
        gelesen = Testumgebung::dateiLesen(datei);
    }
    ::close(nebenOffen);
    ::close(haupt);

    const QString text = QString::fromLatin1(gelesen);
    // arg() fills both places: 8 files give "8/8 files", 9 characters. The output must then end
    // with that count, a return, 9 blanks and another return.
    const QString letzter = QStringLiteral("%1/%1 files").arg(anzahl);
    if (gezeigt) {
        QVERIFY2(text.contains(QStringLiteral("\r1/%1 files").arg(anzahl)), qPrintable(text));
        // Cleared at the end: blanks over the last count, the cursor back at the line's start.
        QVERIFY2(text.endsWith(u'\r' + letzter + u'\r' + QString(letzter.size(), u' ') + u'\r'),
                 qPrintable(text));
    } else {
        // The word alone is searched for, so even a single stray count fails the row.
        QVERIFY2(!text.contains(QLatin1String("files")), qPrintable(text));
    }
#endif
}

// The names a wildcard stands for in its folder, as Windows' console tools give them.
void TestStapel::platzhalter_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("erwartet");

    // Sorted by plain character codes, "3Bob" would come before "3ace", as capitals precede small
    // letters. The pattern must also match the ending .SAV.
    QTest::newRow("all profiles, sorted, letter case aside")
        << QStringList{QStringLiteral("p/*.sav")}
        << QStringList{QStringLiteral("p/3ace.sav"), QStringLiteral("p/3Bob.SAV"),
                       QStringLiteral("p/x[1].sav")};
    // Each question mark stands for one character: "ace" and "Bob" fit the three of them.
    QTest::newRow("one character")
        << QStringList{QStringLiteral("p/3???.sav")}
        << QStringList{QStringLiteral("p/3ace.sav"), QStringLiteral("p/3Bob.SAV")};
    // As a character class, [1] would match just "1" and the pattern would look for names starting
    // with "x1", missing the file.
    QTest::newRow("a bracket is a letter")
        << QStringList{QStringLiteral("p/x[1]*")} << QStringList{QStringLiteral("p/x[1].sav")};
    QTest::newRow("no match stays as typed")
        << QStringList{QStringLiteral("p/*.trk")} << QStringList{QStringLiteral("p/*.trk")};
    // Sorting happens within one wildcard only. Between arguments the typed order holds, so
    // notes.txt stays ahead of 3Bob.SAV.
    QTest::newRow("without a wildcard, and in order")
        << QStringList{QStringLiteral("p/notes.txt"), QStringLiteral("p/3B*")}
        << QStringList{QStringLiteral("p/notes.txt"), QStringLiteral("p/3Bob.SAV")};
    // p/3ace.sav would fit if folders were expanded; the argument has to come back unchanged
    // instead.
    QTest::newRow("a folder part is not expanded")
        << QStringList{QStringLiteral("*/3ace.sav")} << QStringList{QStringLiteral("*/3ace.sav")};
}

void TestStapel::platzhalter()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, erwartet);

    QTemporaryDir heim;
    anlegen(heim, {{QStringLiteral("p/3ace.sav"), "a"},
                   {QStringLiteral("p/3Bob.SAV"), "b"},
                   {QStringLiteral("p/x[1].sav"), "c"},
                   {QStringLiteral("p/notes.txt"), "d"}});
    // Patterns are made absolute like the expected names, so the result does not depend on the
    // folder the test is started in.
    QStringList absolut;
    for (const QString& argument : argumente)
        absolut << heim.filePath(argument);
    QCOMPARE(Platzhalter::aufloesen(absolut), pfade(heim, erwartet));
}
