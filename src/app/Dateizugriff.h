#pragma once

#include <QString>

// Moving whole files between disk and the image Puffer.
namespace Dateizugriff {

// Reads the whole file into Puffer from index 0 and gives its length. A file that cannot be
// read, or that is longer than the image, leaves the image untouched, records the failure and
// returns false.
bool laden(const QString& pfad, qint64& laenge);

// Writes Puffer indices 0 to Dateilaenge to `pfad` atomically: on failure the file on disk
// stays as it was, the failure is recorded and false returned.
bool schreiben(const QString& pfad);

// The part after the last separator, the whole path when it has none.
QString dateiname(const QString& pfad);
// The part after the last dot, or without a dot the file name; lower-case.
QString endung(const QString& pfad);

} // namespace Dateizugriff
