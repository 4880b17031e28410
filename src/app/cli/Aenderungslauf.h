#pragma once

#include "app/files/Dispatch.h"

#include <QString>
#include <QStringList>

class QTextStream;

// `brevanto-editor --apply CHANGES.json FILE...`: the changes put into each FILE's window,
// unseen, as a user would make them, and saved as Save does, each file on its own.
namespace Aenderungslauf {

// The exit codes of a dry run beside 0, nothing would change.
constexpr int ProbeAendert = 1;
constexpr int ProbeAbgelehnt = 2;

struct Lauf
{
    bool probe = false;    // --dry-run: nothing is saved, what would change is printed
    bool terminal = false; // standard error is one: the count of files done is shown
};

// Returns the exit code: 0 done, 1 a file or the changes were refused; for a dry run 0
// nothing would change, `ProbeAendert` something would, `ProbeAbgelehnt` a refusal. Messages
// and what the window stored differently from what was asked go to standard error, with
// several files after the file's name; a dry run's lines go to standard output. `aus` and
// `fehler` are those two streams.
int ausfuehren(int argc, char* argv[], const QString& aenderungsdatei, const QStringList& pfade,
               bool probe, QTextStream& aus, QTextStream& fehler);

// The same inside a running application, for the kinds of `tabelle`; `fehler` gets what the
// run says.
int anwenden(const QString& aenderungsdatei, const QString& pfad, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());
// The same for every file of `pfade`; "-" as `aenderungsdatei` reads the changes from standard
// input.
int anwenden(const QString& aenderungsdatei, const QStringList& pfade, Lauf lauf, QTextStream& aus,
             QTextStream& fehler, const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Aenderungslauf
