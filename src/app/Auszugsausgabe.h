#pragma once

#include <QString>

class QTextStream;

// `brevanto-editor --dump FILE`: the known fields of FILE as JSON, without a window.
namespace Auszugsausgabe {

// Prints the JSON to `aus` or the refusing message to `fehler`; returns the exit code.
int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler);

} // namespace Auszugsausgabe
