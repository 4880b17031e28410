#pragma once

#include <QString>

// What the boxes of a track record hold, in words for people. The records window and the
// replay's record table show the same fields, each with limits of its own.
namespace Rekordworte {

QString platz(int plaetze);       // "Place among the track's records, 1 to 8"
QString halter(int hoechstens);   // "Name of the record holder, at most 19 characters"
QString autoname(int hoechstens); // "Car of the record, at most 19 characters"
QString minuten();
QString sekunden();
QString hundertstel();

} // namespace Rekordworte
