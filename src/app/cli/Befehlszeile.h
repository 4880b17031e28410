#pragma once

#include "app/files/Dispatch.h"

#include <QString>
#include <QStringList>

// What the command line asks of the program. Reading it needs no application object, so the
// window-less options are checked before any window system is touched.
namespace Befehlszeile {

enum class Aufgabe {
    Fenster,     // the main window, with `datei` opened when given
    Hilfe,       // print `text` on standard output
    Version,     // print `text` on standard output
    Auszug,      // --dump: the known fields of each of `dateien` as JSON
    Sicherungen, // --backups: the backups of `datei`, newest first
    Anwenden,    // --apply: the changes in the JSON file `wert` put into each of `dateien`
    Vergleich,   // --diff: the fields that differ from the file or folder `wert` to `datei`
    Schema,      // --schema: the JSON Schema of the kind `wert`
    Fehler,      // a usage error: print `text` on standard error
};

struct Auftrag
{
    Aufgabe aufgabe = Aufgabe::Fenster;
    QString datei; // the first FILE (for --diff the second), empty without one
    QString text;
    QString wert;             // the value of an option that takes one
    bool json = false;        // --json: --diff prints JSON
    QStringList dateien = {}; // every FILE, in the order given, wildcards expanded on Windows
    bool probe = false;       // --dry-run: --apply says what it would change and saves nothing
};

// The exit code of a usage error.
constexpr int Nutzungsfehler = 2;

// `argumente` starts with the program's name, as argv does; the help names the kinds of
// `tabelle`.
Auftrag lesen(const QStringList& argumente,
              const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Befehlszeile
