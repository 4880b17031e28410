/*
 * Turns the argument list into an Auftrag that says what to do and carries either the text to
 * print or the files and values to work on; nothing is printed or carried out here. lesen has the
 * options registered, parses, and answers parse errors, help and version itself; whatever is left
 * goes to waehlen. The table fensterlose feeds the parser and the help, and holds the rules on
 * FILE counts that waehlen applies. A broken rule ends in fehler, so a usage error too comes back
 * as an Auftrag.
 */
#include "app/cli/Befehlszeile.h"

#include "app/cli/Feldliste.h"
#include "app/cli/Platzhalter.h"
#include "app/files/Einstellungen.h"
#include "app/files/Sicherungen.h"
#include "base/Anwendung.h"
#include "base/Plattform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Befehlszeile {

namespace {

// The options that do their work without a window, most of them on FILE. Another one is a row
// here and a case in main.
struct Fensterlos
{
    const char* name;
    Aufgabe aufgabe;
    const char* beschreibung;
    const char* wertname = nullptr; // the option takes a value of that name
    // waehlen tells three values apart: 0 refuses any FILE, 1 needs one unless ohneDatei is set, 2
    // demands exactly two. A row with 3 would pass with too few files.
    int dateien = 1;                // how many FILEs it takes, at least
    bool ohneDatei = false;         // its FILE may be left out: it then works on every file
    bool mehrere = false;           // it takes any number of FILEs beyond those
};

// The order of the rows is their order in the help. QT_TRANSLATE_NOOP only marks the texts for
// translation; anmelden translates them when the parser is filled, which lets the table stay
// constexpr.
constexpr Fensterlos fensterlose[] = {
    {"dump", Aufgabe::Auszug,
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Prints the fields the editor knows of FILE as JSON, without a window. With several "
         "FILEs, "
         "one line of compact JSON for each (JSON Lines), with the key \"file\" added: the path as "
         "given."),
     nullptr, 1, false, true},
    {"backups", Aufgabe::Sicherungen,
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Lists the backups of FILE (of every file without one), newest first: path, time, size "
         "and what restoring the copy would change in its file now (how many fields, the first "
         "two), tab-separated."),
     nullptr, 1, true},
    {"apply", Aufgabe::Anwenden,
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Applies the changes in CHANGES.json (shaped like the output of --dump, a \"file\" key "
         "ignored; - reads them from standard input) to each FILE and saves it, without a window. "
         "Each file is saved or refused on its own; with several FILEs each message starts with "
         "the file's name, and the refused files are named at the end."),
     "CHANGES.json", 1, false, true},
    {"diff", Aufgabe::Vergleich,
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Takes two FILEs and prints the fields that differ from the first to the second, one "
         "line each as \"key: old -> new\" in the keys of --dump, then how many bytes outside "
         "them differ. Exit status 0 when nothing differs, 1 when something does. Given two "
         "folders, it compares the files of the editor's kinds named alike in both, each under a "
         "line \"NAME:\"; a file in one folder only is \"NAME: removed\" or \"NAME: added\"."),
     nullptr, 2},
    {"schema", Aufgabe::Schema,
     QT_TRANSLATE_NOOP(
         "Befehlszeile",
         "Prints the JSON Schema (draft 2020-12) of what --dump prints and --apply takes for files "
         "of KIND (trk, rpl, sav or sim)."),
     "KIND", 0},
};

const QString versionsText = QStringLiteral("Brevanto File-Editor 1.1");

// Qt translates the parser's own words; named through a constant, so they stay out of ours.
constexpr const char* QtParser = "QCommandLineParser";

// Qt names the program by its whole path, or by a placeholder before an application object
// exists; the usage line reads better with the plain name.
QString hilfeText(const QCommandLineParser& parser, const QString& programm)
{
    // Replaces what stands between two translated anchors. In "Usage: /opt/brevanto-editor
    // [options] [FILE...]" vorne is 7 characters long and ende is 27, so the 20 characters of the
    // path give way to programm.
    QString text = parser.helpText();
    // Qt's own words, in the language in force.
    const QString vorne = QCoreApplication::translate(QtParser, "Usage: %1").arg(QString());
    const qsizetype ende = text.indexOf(u' ' + QCoreApplication::translate(QtParser, "[options]"));
    // If the text does not start with vorne or lacks the options word, it stays as Qt made it.
    if (text.startsWith(vorne) && ende > 0)
        text.replace(vorne.size(), ende - vorne.size(), programm);
    return text;
}

// What the options cannot say: where the copies go and what the program answers. The folders
// are the ones this user's run would use, on any system.
QString nachwort()
{
    // Stands before the calls to ordner() and ort() below, so that both are asked with the names
    // already set.
    Anwendung::namenSetzen();
    // All three values go into one arg call, which fills the places in a single pass: a folder
    // name holding something like %2 is not taken for a place itself. The third is empty where the
    // program does not expand wildcards itself, and %3 then leaves no gap.
    return u'\n' +
           QCoreApplication::translate(
               "Befehlszeile",
               "Backups:\n"
               "  Save, Restore Backup... and --apply first copy the file they replace\n"
               "  or remove into the folder\n"
               "    %1\n"
               "  Backups/Keep in the settings\n"
               "    %2\n"
               "  is how many copies of each file are kept, the newest ones (20 when\n"
               "  unset or not a count); 0 makes no more copies and removes none.\n"
               "  Backups/TotalSize is how many megabytes the copies of all files may\n"
               "  take together (1024 when unset or not a positive count): beyond it\n"
               "  the oldest go first, never the newest copy of any file.\n"
               "\nMany files:\n"
               "  With more than five FILEs and standard error on a terminal, a count\n"
               "  of the files done is shown there and cleared at the end.\n"
               "%3"
               "\nExamples:\n"
               "  The same money on every profile of a folder, first seen, then done:\n"
               "    echo '{\"money\": 99999}' | brevanto-editor --apply - --dry-run saves/*.sav\n"
               "    echo '{\"money\": 99999}' | brevanto-editor --apply - saves/*.sav\n"
               "  The record table of all tracks as CSV, one row per place:\n"
               "    brevanto-editor --dump tracks/*.trk | jq -r '.file as $f | .tracks[]\n"
               "      | .name as $t | .records[] | [$f, $t, .position, .holder, .car,\n"
               "      \"\\(.minutes):\\(.seconds).\\(.hundredths)\"] | @csv'\n"
               "  Two save folders compared, yesterday's against today's:\n"
               "    brevanto-editor --diff saves-monday saves-tuesday\n"
               "\nExit status:\n"
               "  0  done; for --diff: nothing differs; for --dry-run: nothing would\n"
               "     change\n"
               "  1  --dump, --apply or --backups failed (with several FILEs: for\n"
               "     one of them at least), or an option's output could not be\n"
               "     written; the reason is on standard error; for --diff:\n"
               "     something differs; for --dry-run: something would change\n"
               "  2  a usage error; for --diff also two files of two kinds, one\n"
               "     that cannot be read, or output that could not be written; for\n"
               "     --dry-run a file or the changes refused, or output that could\n"
               "     not be written\n")
               .arg(QDir::toNativeSeparators(Sicherungen::ordner()), Einstellungen::ort(),
                    Plattform::platzhalterSelbst()
                        ? u'\n' +
                              QCoreApplication::translate(
                                  "Befehlszeile",
                                  "Wildcards:\n"
                                  "  * and ? in a FILE's name match the names in its folder, as\n"
                                  "  in cmd: --dump *.trk prints every record file there.\n")
                        : QString());
}

// Builds the usage error without printing it. The text is two lines, for example "brevanto-editor:
// --json goes only with --diff." and "Try 'brevanto-editor --help' for more information." Only the
// second goes through arg, so a percent sign in meldung stays as it is.
Auftrag fehler(const QString& programm, const QString& meldung)
{
    return {Aufgabe::Fehler,
            {},
            programm + QStringLiteral(": ") + meldung + u'\n' +
                QCoreApplication::translate("Befehlszeile", "Try '%1 --help' for more information.")
                    .arg(programm) +
                u'\n',
            {}};
}

void anmelden(QCommandLineParser& parser, const QCommandLineOption& hilfe,
              const QCommandLineOption& version, const std::vector<Dateiart>& tabelle)
{
    parser.setApplicationDescription(
        versionsText + QStringLiteral(": ") +
        QCoreApplication::translate("Befehlszeile", "edits the game's %1 files.")
            .arg(Dispatch::endungen(tabelle, QCoreApplication::translate("Befehlszeile", "and"))));
    parser.addOption(hilfe);
    parser.addOption(version);
    // A row without wertname gives an empty value name here, and Qt then treats the option as a
    // plain switch.
    for (const Fensterlos& option : fensterlose)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name),
                               QCoreApplication::translate("Befehlszeile", option.beschreibung),
                               QString::fromLatin1(option.wertname)));
    // This one and --json only modify a row of the table, so they stand outside it; as rows they
    // would count as a second task in waehlen and be refused beside --apply or --diff.
    parser.addOption(QCommandLineOption(
        QStringLiteral("dry-run"),
        QCoreApplication::translate(
            "Befehlszeile",
            "With --apply: saves nothing and prints, for each FILE, the lines --diff "
            "would print between the file now and after the changes (with several "
            "FILEs under a line \"FILE:\"). Exit status 0 when nothing would "
            "change, 1 when something would.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("json"),
        QCoreApplication::translate(
            "Befehlszeile",
            "With --diff: prints a JSON array of objects with \"key\", \"from\" and "
            "\"to\"; for two folders each with \"file\" too, and a file in one "
            "folder only as {\"file\", \"added\": true} or {\"file\", "
            "\"removed\": true}.")));
    // Only words for the help: the parser accepts any number of FILEs, and waehlen checks how many
    // are allowed.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Befehlszeile", "The file to open: %1. --dump and --apply "
                                                    "take several.")
            .arg(Dispatch::endungen(tabelle, QCoreApplication::translate("Befehlszeile", "or"))),
        QStringLiteral("[FILE...]"));
}

// The window, or the one window-less option given, with its FILEs.
Auftrag waehlen(const QCommandLineParser& parser, const QString& programm)
{
    QStringList dateien = parser.positionalArguments();
    // Expanded before any count is checked, so the rules below see the resulting names: one *.trk
    // that matches three files counts as three.
    if (Plattform::platzhalterSelbst()) dateien = Platzhalter::aufloesen(dateien);
    Auftrag auftrag{Aufgabe::Fenster, dateien.value(0), {}, {}};
    auftrag.dateien = dateien;
    // The limit for the window, which takes one file at most; a window-less option replaces it
    // below.
    qsizetype hoechstens = 1;
    for (const Fensterlos& option : fensterlose) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name)) continue;
        // aufgabe doubles as the mark that an option was already found: it leaves Fenster at the
        // first one set, so the next one set ends here. No row may therefore carry
        // Aufgabe::Fenster.
        if (auftrag.aufgabe != Aufgabe::Fenster)
            return fehler(programm, QCoreApplication::translate(
                                        "Befehlszeile",
                                        "Only one of the options without a window can be given."));
        // Given --schema trk a.trk, the parser takes trk as the value and a.trk as a FILE, which
        // is refused here.
        if (option.dateien == 0 && !dateien.isEmpty())
            return fehler(
                programm,
                QCoreApplication::translate("Befehlszeile", "--%1 takes no FILE.").arg(name));
        if (option.dateien == 1 && dateien.isEmpty() && !option.ohneDatei)
            return fehler(
                programm,
                QCoreApplication::translate("Befehlszeile", "--%1 needs a FILE.").arg(name));
        if (option.dateien == 2 && dateien.size() != 2)
            return fehler(
                programm,
                QCoreApplication::translate("Befehlszeile", "--%1 needs two FILEs.").arg(name));
        // With mehrere the limit is the number given, so the check after the loop cannot fail.
        // Otherwise --backups gets 1 and --diff 2; --schema gets 1 from max, though any FILE
        // beside it was refused above.
        hoechstens = option.mehrere ? dateien.size() : std::max(option.dateien, 1);
        auftrag.aufgabe = option.aufgabe;
        // Qt gives the last value when the option is repeated. --diff has no value of its own, so
        // the next step can use wert for its first FILE.
        if (option.wertname) auftrag.wert = parser.value(name);
        // The first file is the one compared from, the second the one compared to.
        if (option.dateien == 2) auftrag.wert = dateien[0], auftrag.datei = dateien[1];
    }
    if (dateien.size() > hoechstens)
        return fehler(programm,
                      QCoreApplication::translate("Befehlszeile", "Only one FILE can be given."));
    auftrag.json = parser.isSet(QStringLiteral("json"));
    if (auftrag.json && auftrag.aufgabe != Aufgabe::Vergleich)
        return fehler(programm,
                      QCoreApplication::translate("Befehlszeile", "--json goes only with --diff."));
    auftrag.probe = parser.isSet(QStringLiteral("dry-run"));
    if (auftrag.probe && auftrag.aufgabe != Aufgabe::Anwenden)
        return fehler(programm, QCoreApplication::translate("Befehlszeile",
                                                            "--dry-run goes only with --apply."));
    return auftrag;
}

} // namespace

// The order of the checks decides between options given together: a parse error comes before
// --help, and --help before --version and the window-less options.
Auftrag lesen(const QStringList& argumente, const std::vector<Dateiart>& tabelle)
{
    const QString programm = argumente.isEmpty() ? QStringLiteral("brevanto-editor")
                                                 : Plattform::programmname(argumente.first());
    const QCommandLineOption hilfe(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate(QtParser, "Displays help on commandline options."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate(QtParser, "Displays version information."));
    QCommandLineParser parser;
    anmelden(parser, hilfe, version, tabelle);
    // parse only reports a failure, where process would print the message and end the program
    // itself.
    if (!parser.parse(argumente)) return fehler(programm, parser.errorText());
    // The field list goes between Qt's option list and the afterword. The FILE counts are not
    // checked yet, so --help --dump without a FILE still prints the help.
    if (parser.isSet(hilfe))
        return {Aufgabe::Hilfe,
                {},
                hilfeText(parser, programm) + Feldliste::text(tabelle) + nachwort(),
                {}};
    if (parser.isSet(version)) return {Aufgabe::Version, {}, versionsText + u'\n', {}};
    return waehlen(parser, programm);
}

} // namespace Befehlszeile
