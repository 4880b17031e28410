#pragma once

#include <QDateTime>
#include <QString>

// The names of the copies in the backups folder: the original's base name, a time stamp, the
// original's suffix, so the copies of one file sort by time and tell which file they came from.
namespace Sicherungen {

// The time stamp inside a copy's name; empty for a name this program does not make.
QString stempelVon(const QString& name);
// The time a stamp stands for.
QDateTime zeitVon(const QString& stempel);
// The original's file name, as a copy's name tells it; empty for a name this program does not
// make.
QString dateinameVon(const QString& kopie);
// A name in `ordner` that no copy has yet, later than `spaetestens` (the newest copy of the same
// path), so the order of a path's copies holds even when the clock goes back.
QString freierName(const QString& ordner, const QString& dateiname, const QDateTime& spaetestens);

} // namespace Sicherungen
