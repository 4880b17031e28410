/*
 * Checks how the editor's command line is understood and how the built program behaves when run
 * without a window. The first tests call Befehlszeile::lesen directly and compare the order it
 * returns; most later ones start the program through Programmlauf::starten with a fresh temporary
 * folder and compare exit code, standard output and standard error. Qt Test runs a slot once for
 * each row its _data partner adds, so the expected values sit in the rows and the slot decides
 * which of them apply. Message texts are compared literally, in English and German, so rewording
 * one in the program means changing it here too.
 */
#include "tst_Befehlszeile.h"

#include "Festarten.h"
#include "Programmlauf.h"
#include "Testumgebung.h"
#include "app/cli/Befehlszeile.h"
#include "base/Plattform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Befehlszeile::Aufgabe;
using namespace Qt::StringLiterals;

// Qt Test keeps row values in QVariants; without this the enum could not be a column for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Befehlszeile::Aufgabe)

void TestBefehlszeile::lesen_data()
{
    // The fourth column holds just the middle of an error text: lesen() puts the program's name
    // before it and the hint at --help after it.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<Aufgabe>("aufgabe");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("meldung");

    // The names are part of the test: lesen() finds the FILEs by their endings and expects c.json
    // as the changes and b.trk as the first file of a comparison. A row with other names needs the
    // checks there changed as well.
    const QString a = QStringLiteral("a.trk");
    QTest::newRow("nothing") << QStringList{} << Aufgabe::Fenster << QString() << QString();
    QTest::newRow("file") << QStringList{a} << Aufgabe::Fenster << a << QString();
    // After a bare -- nothing counts as an option any more, so -x.sav is a file here, while -x
    // alone is an unknown option in a row below.
    QTest::newRow("file like an option")
        << QStringList{QStringLiteral("--"), QStringLiteral("-x.sav")} << Aufgabe::Fenster
        << QStringLiteral("-x.sav") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Aufgabe::Hilfe << QString()
                            << QString();
    QTest::newRow("-h with file") << QStringList{QStringLiteral("-h"), a} << Aufgabe::Hilfe
                                  << QString() << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Aufgabe::Version
                               << QString() << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << Aufgabe::Version << QString()
                        << QString();
    QTest::newRow("--dump FILE") << QStringList{QStringLiteral("--dump"), a} << Aufgabe::Auszug << a
                                 << QString();
    QTest::newRow("FILE --dump") << QStringList{a, QStringLiteral("--dump")} << Aufgabe::Auszug << a
                                 << QString();
    QTest::newRow("--backups without FILE, for every file")
        << QStringList{QStringLiteral("--backups")} << Aufgabe::Sicherungen << QString()
        << QString();
    QTest::newRow("--apply CHANGES FILE")
        << QStringList{QStringLiteral("--apply"), QStringLiteral("c.json"), a} << Aufgabe::Anwenden
        << a << QString();

    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--apply-all"), a} << Aufgabe::Fehler << QString()
        << QStringLiteral("Unknown option 'apply-all'.");
    // The whole line is checked before --help is obeyed, so a mistyped option is reported even
    // when it stands after a valid one.
    QTest::newRow("unknown option beats --help")
        << QStringList{QStringLiteral("--help"), QStringLiteral("-x")} << Aufgabe::Fehler
        << QString() << QStringLiteral("Unknown option 'x'.");
    QTest::newRow("two files") << QStringList{a, QStringLiteral("b.rpl")} << Aufgabe::Fehler
                               << QString() << QStringLiteral("Only one FILE can be given.");
    QTest::newRow("--dump without FILE") << QStringList{QStringLiteral("--dump")} << Aufgabe::Fehler
                                         << QString() << QStringLiteral("--dump needs a FILE.");
    // The single-file field holds the first FILE; that b.rpl is kept too shows in the list lesen()
    // compares.
    QTest::newRow("--dump with two files")
        << QStringList{QStringLiteral("--dump"), a, QStringLiteral("b.rpl")} << Aufgabe::Auszug << a
        << QString();
    QTest::newRow("--apply with two files")
        << QStringList{QStringLiteral("--apply"), QStringLiteral("c.json"), a,
                       QStringLiteral("b.rpl")}
        << Aufgabe::Anwenden << a << QString();
    QTest::newRow("--apply --dry-run")
        << QStringList{QStringLiteral("--apply"), QStringLiteral("c.json"),
                       QStringLiteral("--dry-run"), a}
        << Aufgabe::Anwenden << a << QString();
    // A lone - is the value of --apply here, not an option and not the FILE.
    QTest::newRow("--apply from standard input")
        << QStringList{QStringLiteral("--apply"), QStringLiteral("-"), a} << Aufgabe::Anwenden << a
        << QString();
    QTest::newRow("--dry-run without --apply")
        << QStringList{QStringLiteral("--dump"), QStringLiteral("--dry-run"), a} << Aufgabe::Fehler
        << QString() << QStringLiteral("--dry-run goes only with --apply.");
    // Unlike --dump and --apply, --backups takes no more than one FILE; none at all is allowed, as
    // the row above shows.
    QTest::newRow("--backups with two files")
        << QStringList{QStringLiteral("--backups"), a, QStringLiteral("b.rpl")} << Aufgabe::Fehler
        << QString() << QStringLiteral("Only one FILE can be given.");
    QTest::newRow("--apply without FILE")
        << QStringList{QStringLiteral("--apply"), QStringLiteral("c.json")} << Aufgabe::Fehler
        << QString() << QStringLiteral("--apply needs a FILE.");
    // With nothing after it, --apply lacks its own value, and that is reported rather than the
    // missing FILE.
    QTest::newRow("--apply without its changes")
        << QStringList{QStringLiteral("--apply")} << Aufgabe::Fehler << QString()
        << QStringLiteral("Missing value after '--apply'.");
    QTest::newRow("--apply with --dump")
        << QStringList{QStringLiteral("--dump"), QStringLiteral("--apply"),
                       QStringLiteral("c.json"), a}
        << Aufgabe::Fehler << QString()
        << QStringLiteral("Only one of the options without a window can be given.");
    // The two files land in different fields: the first, b.trk, in the order's value and the
    // second, a.trk, in its file. The rows name b.trk first so that a swap of the two would be
    // noticed.
    QTest::newRow("--diff FILE1 FILE2")
        << QStringList{QStringLiteral("--diff"), QStringLiteral("b.trk"), a} << Aufgabe::Vergleich
        << a << QString();
    QTest::newRow("--diff --json FILE1 FILE2")
        << QStringList{QStringLiteral("--diff"), QStringLiteral("--json"), QStringLiteral("b.trk"),
                       a}
        << Aufgabe::Vergleich << a << QString();
    QTest::newRow("--diff with one file")
        << QStringList{QStringLiteral("--diff"), a} << Aufgabe::Fehler << QString()
        << QStringLiteral("--diff needs two FILEs.");
    // Exactly two are needed: one file and three files give the same message.
    QTest::newRow("--diff with three files")
        << QStringList{QStringLiteral("--diff"), a, a, a} << Aufgabe::Fehler << QString()
        << QStringLiteral("--diff needs two FILEs.");
    QTest::newRow("--json without --diff")
        << QStringList{QStringLiteral("--dump"), QStringLiteral("--json"), a} << Aufgabe::Fehler
        << QString() << QStringLiteral("--json goes only with --diff.");
    QTest::newRow("--schema KIND") << QStringList{QStringLiteral("--schema"), QStringLiteral("sav")}
                                   << Aufgabe::Schema << QString() << QString();
    QTest::newRow("--schema with FILE")
        << QStringList{QStringLiteral("--schema"), QStringLiteral("sav"), a} << Aufgabe::Fehler
        << QString() << QStringLiteral("--schema takes no FILE.");
    // --dump is a switch and its FILE a separate argument, so a value joined on with = is an error
    // and not another way to name the file.
    QTest::newRow("--dump=FILE") << QStringList{QStringLiteral("--dump=") + a} << Aufgabe::Fehler
                                 << QString() << QStringLiteral("Unexpected value after '--dump'.");
}

// Compares the parsed order with the row, field by field. Fields that belong to one task are
// compared for that task alone, and their expected values are worked out from the arguments
// instead of taking a column each.
void TestBefehlszeile::lesen()
{
    QFETCH(QStringList, argumente);
    QFETCH(Aufgabe, aufgabe);
    QFETCH(QString, datei);
    QFETCH(QString, meldung);

    // The parser expects the program's own path in front, as in a process's argument list; without
    // it the first real argument would be taken for the name.
    argumente.prepend(QStringLiteral("/usr/bin/brevanto-editor"));
    const Befehlszeile::Auftrag auftrag = Befehlszeile::lesen(argumente);
    QCOMPARE(auftrag.aufgabe, aufgabe);
    QCOMPARE(auftrag.datei, datei);
    // Every FILE, in the order given, without the options and their values.
    QStringList dateien;
    // Skips the program's path. For --apply c.json a.trk b.rpl this gives a.trk and b.rpl, as
    // c.json has none of the three endings. --dump=a.trk would match by its ending too, but its
    // row is an error, for which the list is not compared.
    for (const QString& argument : argumente.mid(1))
        if (argument.endsWith(QLatin1String(".trk")) || argument.endsWith(QLatin1String(".rpl")) ||
            argument.endsWith(QLatin1String(".sav")))
            dateien << argument;
    if (aufgabe == Aufgabe::Auszug || aufgabe == Aufgabe::Anwenden)
        QCOMPARE(auftrag.dateien, dateien);
    // Compared for each task that is not an error, so a row without --dry-run also proves that the
    // flag stays off.
    if (aufgabe != Aufgabe::Fehler)
        QCOMPARE(auftrag.probe, argumente.contains(QStringLiteral("--dry-run")));
    // The list's contains() compares whole arguments, so the - is found only as an argument of its
    // own and not inside --apply.
    if (aufgabe == Aufgabe::Anwenden)
        QCOMPARE(auftrag.wert, argumente.contains(QStringLiteral("-")) ? QStringLiteral("-")
                                                                       : QStringLiteral("c.json"));
    if (aufgabe == Aufgabe::Vergleich) {
        QCOMPARE(auftrag.wert, QStringLiteral("b.trk"));
        QCOMPARE(auftrag.json, argumente.contains(QStringLiteral("--json")));
    }
    if (aufgabe == Aufgabe::Schema) QCOMPARE(auftrag.wert, QStringLiteral("sav"));
    if (aufgabe == Aufgabe::Fehler) {
        // The text is compared whole, with its line ends. For -x it is the program's name, a
        // colon, Unknown option 'x'. and then the hint on a line of its own.
        QCOMPARE(auftrag.text, QStringLiteral("brevanto-editor: ") + meldung +
                                   QStringLiteral("\nTry 'brevanto-editor --help' for more "
                                                  "information.\n"));
    }
}

// Checks the help in-process, with the table of file kinds passed in, so that a kind can be added
// to it without touching the program.
void TestBefehlszeile::hilfe()
{
    const QString text =
        Befehlszeile::lesen({QStringLiteral("/usr/bin/brevanto-editor"), QStringLiteral("-h")},
                            Festarten::tabelle())
            .text;
    QVERIFY2(text.startsWith(QStringLiteral("Usage: brevanto-editor [options] [FILE...]\n")),
             qPrintable(text));
    // Neighbouring literals without a comma are one string, so the exit status part is a single
    // long piece. The pieces contain the line breaks of the help as printed: wrapping its lines
    // differently breaks this test even if no word changes. A piece that is not found is printed
    // as the failure's message.
    for (const char* teil :
         {"-h, --help", "-v, --version", "--dump", "--backups", "--apply <CHANGES.json>", "FILE",
          "\nBackups:\n", "Backups/Keep",
          "(20 when\n  unset or not a count); 0 makes no more copies", "--diff", "--json",
          "--schema <KIND>", "--dry-run", "\nMany files:\n  With more than five FILEs",
          "\nExamples:\n", "brevanto-editor --apply - saves/*.sav\n", "| @csv'\n",
          "brevanto-editor --diff saves-monday saves-tuesday\n",
          "\nExit status:\n  0  done; for --diff: nothing differs; for --dry-run: "
          "nothing would\n     change\n  1  --dump, --apply or --backups failed (with several "
          "FILEs: for\n     one of them at least), or an option's output could not be\n     "
          "written; the reason is on standard error; for --diff:\n     something differs; for "
          "--dry-run: something would change\n  2  a usage error; for --diff also two files of "
          "two kinds, one\n     that cannot be read, or output that could not be written; for\n"
          "     --dry-run a file or the changes refused, or output that could\n     not be "
          "written\n"})
        QVERIFY2(text.contains(QLatin1String(teil)), teil);
    QVERIFY(text.contains(QLatin1String("edits the game's .trk, .rpl, .sav and .sim files.")));
    QVERIFY(text.contains(QLatin1String("The file to open: .trk, .rpl, .sav or .sim.")));
    // Only where the shell leaves wildcards to the program does the help speak of them.
    QCOMPARE(text.contains(QLatin1String("\nWildcards:\n")), Plattform::platzhalterSelbst());

    // The kinds come from the rows: a fifth kind is named with the others.
    std::vector<Dateiart> tabelle = Festarten::tabelle();
    // Its ending is the one field set here, and the sentences checked below name a kind by its
    // ending.
    Dateiart fuenfte;
    fuenfte.endung = QStringLiteral("tst");
    tabelle.push_back(fuenfte);
    const QString fuenf =
        Befehlszeile::lesen({QStringLiteral("brevanto-editor"), QStringLiteral("-h")}, tabelle)
            .text;
    // The new kind takes the last place, so .sim moves in front of the joining word: .sav and .sim
    // becomes .sav, .sim and .tst. The next check wants the same with or.
    QVERIFY2(fuenf.contains(QLatin1String("edits the game's .trk, .rpl, .sav, .sim and .tst")),
             qPrintable(fuenf));
    QVERIFY(fuenf.contains(QLatin1String("The file to open: .trk, .rpl, .sav, .sim or .tst.")));
}

// The places the help names are the ones the program uses for this user.
void TestBefehlszeile::hilfeNenntOrte()
{
    // The folder and what the run leaves in it are deleted when the test ends, so runs do not see
    // each other's files.
    const QTemporaryDir heim;
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--help")});
    QCOMPARE(lauf.code, 0);
#ifdef Q_OS_WIN
    // On Windows the settings are in the registry, which does not depend on the temporary folder,
    // so the place is a fixed text.
    const QString einstellungen =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Brevanto-Editor\\Brevanto-Editor");
#else
    // The expected path lies inside the temporary folder: the help has to work it out from the
    // surroundings of this run instead of printing a fixed default.
    const QString einstellungen =
        heim.filePath(QStringLiteral("config/Brevanto-Editor/Brevanto-Editor.conf"));
#endif
    // Each on a line of its own, in the system's spelling: backslashes on Windows, and the
    // registry place as its tools show it, without a leading one.
    for (const QString& ort : {Programmlauf::sicherungsordner(heim), einstellungen})
        QVERIFY2(
            lauf.aus.contains(QStringLiteral("\n    ") + QDir::toNativeSeparators(ort) + u'\n'),
            qPrintable(lauf.aus));
}

// The built program, run as on a machine without any display.
void TestBefehlszeile::ohneAnzeige_data()
{
    // The last two columns are the beginnings of standard output and standard error; an empty one
    // means that the stream has to stay empty.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Brevanto File-Editor 1.1\n") << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0
                        << QStringLiteral("Brevanto File-Editor 1.1\n") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("Usage: brevanto-editor [options] [FILE...]")
                            << QString();
    QTest::newRow("usage error") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                 << QStringLiteral("brevanto-editor: Unknown option 'bogus'.");
    // The test creates no notes.txt: the kind has to be refused by the name, before anything is
    // said about a missing file.
    QTest::newRow("--dump of an unknown kind")
        << QStringList{QStringLiteral("--dump"), QStringLiteral("notes.txt")} << 1 << QString()
        << QStringLiteral("notes.txt: Unknow File Type!\n");
}

// Starts the program once for each row and checks both streams as well as the exit code, so an
// error text that strays to standard output fails too.
void TestBefehlszeile::ohneAnzeige()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);

    const QTemporaryDir heim;
    const Programmlauf lauf = Programmlauf::starten(heim, argumente);
    const QString& aus = lauf.aus;
    const QString& err = lauf.fehler;
    // Written as a condition, not as QCOMPARE, so that a wrong code shows what the program said on
    // standard error.
    QVERIFY2(lauf.code == code, qPrintable(err));
    // Every text starts with the empty string, so the first half alone would let a row without
    // expected output pass whatever was printed. The second half closes that: for --bogus standard
    // output has to be empty.
    QVERIFY2(aus.startsWith(ausgabe) && (!ausgabe.isEmpty() || aus.isEmpty()), qPrintable(aus));
    QVERIFY2(err.startsWith(fehler) && (!fehler.isEmpty() || err.isEmpty()), qPrintable(err));
}

void TestBefehlszeile::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--dump") << QStringLiteral("--dump");
    QTest::newRow("--apply") << QStringLiteral("--apply");
}

// A FIFO named like a game file: a read from it would wait for a writer for ever.
void TestBefehlszeile::keineGewoehnlicheDatei()
{
    QFETCH(QString, option);
    const QTemporaryDir heim;
    const QString fifo = heim.filePath(QStringLiteral("a.trk"));
    // Without a FIFO there is nothing to test, and the row is skipped instead of failed.
    if (!Testumgebung::fifoAnlegen(fifo)) QSKIP("no FIFO on this system");
    // An empty JSON object is enough: the changes have to be readable, so that the refusal is
    // about the FIFO and not about them.
    const QString aenderungen =
        Testumgebung::dateiAnlegen(heim, QStringLiteral("changes.json"), "{}");
    QStringList argumente{option, fifo};
    // The changes go between the option and the file: --apply, changes.json, a.trk. For --dump the
    // list stays at two arguments.
    if (option == QLatin1String("--apply")) argumente.insert(1, aenderungen);

    const Programmlauf lauf = Programmlauf::starten(heim, argumente);
    QCOMPARE(lauf.code, 1);
    // Compared whole, so one more line on standard error fails the test. The path is expected in
    // the system's spelling.
    QCOMPARE(lauf.fehler, QDir::toNativeSeparators(fifo) +
                              QStringLiteral(": Can not open the File! (not a regular file)\n"));
    QVERIFY(lauf.aus.isEmpty());
}

// The copies are on disk though their index cannot be read: listed by their names, and the
// damage said, with exit 1.
void TestBefehlszeile::sicherungenOhneIndex()
{
    const QTemporaryDir heim;
    const QString pfad = Testumgebung::dateiAnlegen(heim, QStringLiteral("ohne-index.trk"), "neu");
    // On Windows the folder is the user's own and other tests use it after this one: what is
    // put there goes again.
    const QDir ordner(Programmlauf::sicherungsordner(heim));
    // Creates the backups folder itself, with its parents, as no run has done so yet in this
    // temporary folder. An existing folder is fine too.
    QVERIFY(ordner.mkpath(QStringLiteral(".")));
    // With the index unreadable, the name is what ties the copy to its file: the same ohne-index
    // in front and the same ending, with the stamp between them.
    const QString kopie = ordner.filePath(QStringLiteral("ohne-index.20261216-143005-120.trk"));
    const QString index = ordner.filePath(QStringLiteral("index.json"));
    const QString beiseite = index + QStringLiteral(".beiseite");
    // QFile::rename does not overwrite, so a leftover of that name would keep the real index from
    // being moved aside.
    QFile::remove(beiseite);
    // False when there was no index; the cleanup then has nothing to put back.
    const bool hatteIndex = QFile::rename(index, beiseite);
    // A failing QVERIFY or QCOMPARE returns from the test at once, so the cleanup hangs on the
    // scope and is set up before the first file is written. The broken index has to go before the
    // old one is moved back, again because a rename does not overwrite.
    const auto aufraeumen = qScopeGuard([&] {
        QFile::remove(kopie);
        QFile::remove(index);
        if (hatteIndex) QFile::rename(beiseite, index);
    });
    for (const auto& [datei, inhalt] :
         {std::pair{kopie, QByteArray("alt")}, std::pair{index, QByteArray("{kaputt")}}) {
        // Declared inside the loop so that each file is closed, and its bytes written out, before
        // the program is started.
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
    }

    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--backups"), pfad});
    QCOMPARE(lauf.code, 1);
    // In the system's spelling: with backslashes on Windows.
    QVERIFY2(lauf.aus.startsWith(QDir::toNativeSeparators(kopie) + QLatin1Char('\t')),
             qPrintable(lauf.aus));
    // One line for the one copy: the damage is not to be reported among the entries on standard
    // output.
    QCOMPARE(lauf.aus.count(QLatin1Char('\n')), 1);
    QVERIFY2(lauf.fehler.startsWith(QStringLiteral("The index of the backups is damaged")),
             qPrintable(lauf.fehler));
}

namespace {

// Two records files that differ in one holder, the second with a backup: every output option
// has something to print.
struct Zwei
{
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the three below create their files in this folder.
    QTemporaryDir heim;
    QString a = Testumgebung::dateiAnlegen(heim, QStringLiteral("a.trk"),
                                           Programmlauf::beispiel(QStringLiteral("brevanto.trk")));
    // Starts as the same sample as the first file. The difference and the backup come into being
    // when a test applies the changes to it, as ausgabeVoll() does before its other runs.
    QString b = Testumgebung::dateiAnlegen(heim, QStringLiteral("b.trk"),
                                           Programmlauf::beispiel(QStringLiteral("brevanto.trk")));
    QString aenderungen = Testumgebung::dateiAnlegen(
        heim, QStringLiteral("changes.json"), R"({"tracks": [{"records": [{"holder": "Zed"}]}]})");

    // `argumente` with %a, %b and %c for the two files and the changes.
    QStringList mit(QStringList argumente) const
    {
        // Works on its own copy of the list, so the row's placeholders stay as they are. They are
        // replaced inside an argument too: %a.fehlt.trk becomes the path of a.trk with .fehlt.trk
        // after it, a file that does not exist.
        for (QString& argument : argumente)
            argument.replace(QLatin1String("%a"), a)
                .replace(QLatin1String("%b"), b)
                .replace(QLatin1String("%c"), aenderungen);
        return argumente;
    }
};

} // namespace

namespace {
// Settings in the form NAME=value, given to the run as additions to its environment.
const QStringList deutschVoll = {u"LANG=de_DE.UTF-8"_s, u"LANGUAGE=de"_s};
const QString englischVoll =
    u"brevanto-editor: standard output cannot be written: No space left on device\n"_s;
} // namespace

void TestBefehlszeile::ausgabeVoll_data()
{
    // The code is the one for output that cannot be written. It also serves as an upper bound: the
    // same run with a working output has to end below it.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("umgebung");
    // How standard error ends: the system's reason may stay English where its locale is missing.
    QTest::addColumn<QString>("ende");
    QTest::newRow("--version") << QStringList{u"--version"_s} << 1 << QStringList() << englischVoll;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 1 << QStringList() << englischVoll;
    QTest::newRow("--dump") << QStringList{u"--dump"_s, u"%a"_s} << 1 << QStringList()
                            << englischVoll;
    QTest::newRow("--schema") << QStringList{u"--schema"_s, u"sav"_s} << 1 << QStringList()
                              << englischVoll;
    // Asks about the second file, since that is the one with a backup; without an entry there
    // might be no output to lose.
    QTest::newRow("--backups") << QStringList{u"--backups"_s, u"%b"_s} << 1 << QStringList()
                               << englischVoll;
    // Its 0 and 1 both say what it found: a lost answer is its trouble status.
    QTest::newRow("--diff") << QStringList{u"--diff"_s, u"%a"_s, u"%b"_s} << 2 << QStringList()
                            << englischVoll;
    // Here 1 is an answer as well, that something would change, so output that cannot be written
    // needs 2.
    QTest::newRow("--apply --dry-run")
        << QStringList{u"--apply"_s, u"%c"_s, u"--dry-run"_s, u"%a"_s} << 2 << QStringList()
        << englischVoll;
    QTest::newRow("--dump of two files")
        << QStringList{u"--dump"_s, u"%a"_s, u"%b"_s} << 1 << QStringList() << englischVoll;
    QTest::newRow("--diff --json") << QStringList{u"--diff"_s, u"--json"_s, u"%a"_s, u"%b"_s} << 2
                                   << QStringList() << englischVoll;
    // --help ends under no application object; its words must still be German.
    QTest::newRow("--help in German")
        << QStringList{u"--help"_s} << 1 << deutschVoll
        << u"brevanto-editor: in die Standardausgabe lässt sich nicht schreiben: "_s;
    QTest::newRow("--dump in German")
        << QStringList{u"--dump"_s, u"%a"_s} << 1 << deutschVoll
        << u"brevanto-editor: in die Standardausgabe lässt sich nicht schreiben: "_s;
}

// Standard output on a full disk: the run fails and says so, and a script is not told it
// succeeded.
void TestBefehlszeile::ausgabeVoll()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QStringList, umgebung);
    QFETCH(QString, ende);
    // Each write to this Linux device fails with the error for a full disk, while opening it
    // works.
    if (!QFile::exists(u"/dev/full"_s)) QSKIP("no device that is always full");
    const Zwei zwei;
    // Has to come first: it makes the two files differ and leaves a backup of the second, so that
    // --diff and --backups have something to report.
    QCOMPARE(Programmlauf::starten(zwei.heim, zwei.mit({u"--apply"_s, u"%c"_s, u"%b"_s})).code, 0);
    // The same run with room for its output works.
    QVERIFY(Programmlauf::starten(zwei.heim, zwei.mit(argumente), {}, umgebung).code < code);
    // The function at the end is handed the process to adjust; the redirection has to be in place
    // before the program starts, as QProcess does not change it for a running one.
    const Programmlauf lauf =
        Programmlauf::starten(zwei.heim, zwei.mit(argumente), {}, umgebung, [](QProcess& programm) {
            programm.setStandardOutputFile(u"/dev/full"_s);
        });
    QCOMPARE(lauf.code, code);
    // Finds the start of the last line: searching from the last character but one passes over the
    // closing line break. In "x\ny\n" the search begins at y, finds the break at 1 and gives 2;
    // with a single line it finds nothing, and -1 + 1 gives 0. Earlier lines on standard error are
    // thus allowed.
    const qsizetype zeile = lauf.fehler.lastIndexOf(u'\n', -2) + 1;
    QVERIFY2(lauf.fehler.endsWith(u'\n') && lauf.fehler.mid(zeile).startsWith(ende),
             qPrintable(lauf.fehler));
}

// Successful rows leave the pattern empty, which means not a word on standard error. The rows for
// missing files escape their parentheses because the text is used as a regular expression.
void TestBefehlszeile::ohneSitzung_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    // What standard error holds, all of it: a pattern, %a for the first file.
    QTest::addColumn<QString>("fehler");
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << QString();
    QTest::newRow("--dump") << QStringList{u"--dump"_s, u"%a"_s} << 0 << QString();
    QTest::newRow("--apply") << QStringList{u"--apply"_s, u"%c"_s, u"%b"_s} << 0 << QString();
    QTest::newRow("--backups") << QStringList{u"--backups"_s} << 0 << QString();
    // The same file twice, so that nothing differs and the code is 0.
    QTest::newRow("--diff") << QStringList{u"--diff"_s, u"%a"_s, u"%a"_s} << 0 << QString();
    // The window's words, after the file and before why.
    QTest::newRow("--dump of a missing file")
        << QStringList{u"--dump"_s, u"%a.fehlt.trk"_s} << 1
        << u"%a.fehlt.trk: Can not open the File! \\(no such file\\)\n"_s;
    QTest::newRow("--apply to a missing file")
        << QStringList{u"--apply"_s, u"%c"_s, u"%a.fehlt.trk"_s} << 1
        << u"%a.fehlt.trk: Can not open the File! \\(no such file\\)\n"_s;
}

// A run without the session's runtime folder, as from cron, a container or root: standard
// error holds the editor's own words and nothing of Qt's about the session.
void TestBefehlszeile::ohneSitzung()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, fehler);
    // Made anew for each row, so the --apply row changes a file that no other row sees.
    const Zwei zwei;
    const Programmlauf lauf =
        Programmlauf::starten(zwei.heim, zwei.mit(argumente), {}, {}, [](QProcess& programm) {
            // Starts from the environment the process already has, because setProcessEnvironment
            // replaces it as a whole: a new, empty one would drop the settings made for this run.
            QProcessEnvironment umgebung = programm.processEnvironment();
            umgebung.remove(u"XDG_RUNTIME_DIR"_s);
            programm.setProcessEnvironment(umgebung);
        });
    QVERIFY2(lauf.code == code, qPrintable(lauf.fehler));
    // The path is to be matched literally, but its dots, and the backslashes on Windows, mean
    // something in a pattern: a.trk becomes a\\.trk.
    const QString muster = QRegularExpression::escape(QDir::toNativeSeparators(zwei.a));
    // Anchored at both ends, so the pattern has to cover standard error completely. A warning in
    // front of the expected message fails, and an empty pattern matches nothing but empty output.
    const QRegularExpression erwartet(
        QRegularExpression::anchoredPattern(QString(fehler).replace(QLatin1String("%a"), muster)));
    QVERIFY2(erwartet.match(lauf.fehler).hasMatch(), qPrintable(lauf.fehler));
}

namespace {
const QStringList deutsch = {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")};
// LC_ALL overrides LANG, and with the C locale LANGUAGE=de is not to bring German back either.
const QStringList scriptC = {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de"),
                             QStringLiteral("LC_ALL=C")};
} // namespace

// An argument with a dot in it is the name of a sample, which the test replaces by the path of a
// copy; one without, such as sim, is passed on as it is.
void TestBefehlszeile::gleichInJederSprache_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("--dump") << QStringList{QStringLiteral("--dump"),
                                           QStringLiteral("brevanto.trk")};
    QTest::newRow("--dump of a profile")
        << QStringList{QStringLiteral("--dump"), QStringLiteral("3Ace.sav")};
    QTest::newRow("--schema") << QStringList{QStringLiteral("--schema"), QStringLiteral("sim")};
    // The same sample on both sides gives exit code 0, which the test requires of each row, while
    // the JSON still has to print something.
    QTest::newRow("--diff --json")
        << QStringList{QStringLiteral("--diff"), QStringLiteral("--json"),
                       QStringLiteral("brevanto.trk"), QStringLiteral("brevanto.trk")};
}

// What scripts read on standard output is the same in German as in English, byte for byte.
void TestBefehlszeile::gleichInJederSprache()
{
    QFETCH(QStringList, argumente);
    QTemporaryDir heim;
    for (QString& a : argumente)
        if (a.contains(u'.')) {
            Programmlauf::schreiben(heim.filePath(a), Programmlauf::beispiel(a));
            // Comes after the copy is written, since the sample is looked up by its bare name and
            // that is lost here.
            a = heim.filePath(a);
        }
    const Programmlauf englisch = Programmlauf::starten(heim, argumente);
    // Uses the same folder as the English run, so that paths in the output cannot make the two
    // differ.
    const Programmlauf german = Programmlauf::starten(heim, argumente, {}, deutsch);
    QCOMPARE(englisch.code, 0);
    QCOMPARE(german.code, 0);
    // Two empty outputs would be equal as well and prove nothing.
    QVERIFY(!englisch.aus.isEmpty());
    QCOMPARE(german.aus, englisch.aus);
}

// The rows pair an environment with a command, so the same missing file shows German, the C locale
// and LANGUAGE=en by its message alone.
void TestBefehlszeile::worteInDerSprache_data()
{
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe"); // "out:" or "err:" and what it holds
    const QStringList fehlt = {QStringLiteral("--dump"), QStringLiteral("/nicht/da.trk")};
    QTest::newRow("message in German")
        << deutsch << fehlt << 1
        << "err:Die Datei kann nicht geöffnet werden! (die Datei gibt es nicht)";
    QTest::newRow("C is English") << scriptC << fehlt << 1 << "err:Can not open the File!";
    // LANGUAGE wins over LANG: the locale is German, yet the messages have to be English.
    QTest::newRow("LANGUAGE=en is English")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=en")} << fehlt
        << 1 << "err:Can not open the File!";
    QTest::newRow("usage error in German")
        << deutsch << QStringList{QStringLiteral("--dump")} << 2 << "err:--dump braucht eine FILE.";
    QTest::newRow("help's prose in German")
        << deutsch << QStringList{QStringLiteral("--help")} << 0
        << "out:Felder, wie --dump sie ausgibt und --apply sie annimmt:";
    QTest::newRow("help's field words in German")
        << deutsch << QStringList{QStringLiteral("--help")} << 0
        << "out:Sekunden der Rekordzeit, 0 bis 59";
    // Field names are what --apply reads back, so they stay the same even where the text around
    // them is German.
    QTest::newRow("help's keys stay") << deutsch << QStringList{QStringLiteral("--help")} << 0
                                      << "out:tracks[].records[].seconds";
}

// Messages, --help's prose and the field words follow the system's language; C gives English.
void TestBefehlszeile::worteInDerSprache()
{
    QFETCH(QStringList, umgebung);
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QTemporaryDir heim;
    const Programmlauf lauf = Programmlauf::starten(heim, argumente, {}, umgebung);
    QCOMPARE(lauf.code, code);
    // Both prefixes are four characters long, so the mid(4) below cuts off either. For
    // out:tracks[].records[].seconds the search for tracks[].records[].seconds goes through
    // standard output; an err: row looks at standard error.
    const QString& text = ausgabe.startsWith(QLatin1String("out:")) ? lauf.aus : lauf.fehler;
    QVERIFY2(text.contains(ausgabe.mid(4)), qPrintable(text));
}
