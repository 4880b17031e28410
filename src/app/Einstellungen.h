#pragma once

#include <QString>

// The settings kept between runs: the directory last opened, and how many backups are kept.
namespace Einstellungen {

QString letztesVerzeichnis();
void letztesVerzeichnisSetzen(const QString& verzeichnis);

// How many copies of one path are kept (Backups/Keep); 0 keeps none.
int sicherungenBehalten();

// How many bytes the copies of all files may take together (Backups/TotalSize, in megabytes;
// 1024 when unset or not a positive count).
qint64 sicherungenGesamtgroesse();

// Where the settings are kept: the file, or on Windows the registry key.
QString ort();

} // namespace Einstellungen
