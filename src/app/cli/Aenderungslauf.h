#pragma once

#include "app/files/Dispatch.h"

#include <QString>

class QTextStream;

// `brevanto-editor --apply CHANGES.json FILE`: the changes put into FILE's window, unseen, as a
// user would make them, and saved as Save does.
namespace Aenderungslauf {

// Returns the exit code: 0 done, 1 the file or the changes were refused. Messages and what
// the window stored differently from what was asked go to `fehler`, standard error.
int ausfuehren(int argc, char* argv[], const QString& aenderungsdatei, const QString& pfad,
               QTextStream& fehler);

// The same inside a running application, for the kinds of `tabelle`; `fehler` gets what the
// run says.
int anwenden(const QString& aenderungsdatei, const QString& pfad, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Aenderungslauf
