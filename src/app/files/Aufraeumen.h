#pragma once

#include <QtGlobal>

class QString;

// Clean-up of the backups: how many copies a path keeps, and how much all copies together may
// take. A copy a restore holds is never removed.
namespace Sicherungen {

// Keeps the newest copies of that path, as many as the settings ask, and removes the older
// ones; then, should all copies together outgrow their bound, the oldest of any path.
void aufraeumen(const QString& original);
// A copy of `bytes` bytes was made: counted in the kept total, where one is kept.
void hinzuzaehlen(qint64 bytes);

} // namespace Sicherungen
