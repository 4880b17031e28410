#pragma once

#include "app/files/Dispatch.h"
#include "base/Auszug.h"

#include <QString>
#include <QStringList>

class QTextStream;

// `brevanto-editor --dump FILE...`: the known fields of each FILE as JSON, without a window.
namespace Auszugsausgabe {

// Loads FILE into the image and takes its record; a file that is refused gets the message.
Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

// Prints the JSON to `aus` or the refusing message to `fehler`; returns the exit code.
int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());
// The same for every file of `pfade`: one of them as above, several as JSON Lines, one compact
// object a line with the key "file" added, each refused file's message after its name and the
// refused ones named at the end. `terminal`: standard error is one, for the count of files
// done. Returns 0 when every file was printed, 1 otherwise.
int ausgeben(const QStringList& pfade, QTextStream& aus, QTextStream& fehler, bool terminal,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Auszugsausgabe
