#pragma once

#include "app/files/Dispatch.h"
#include "base/Auszug.h"

#include <QString>

class QTextStream;

// `brevanto-editor --dump FILE`: the known fields of FILE as JSON, without a window.
namespace Auszugsausgabe {

// Loads FILE into the image and takes its record; a file that is refused gets the message.
Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

// Prints the JSON to `aus` or the refusing message to `fehler`; returns the exit code.
int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Auszugsausgabe
