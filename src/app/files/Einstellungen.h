#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings kept between runs: the directory last opened, how many backups are kept, the
// files opened last and where the frame stood.
namespace Einstellungen {

QString letztesVerzeichnis();
void letztesVerzeichnisSetzen(const QString& verzeichnis);

// How many copies of one path are kept (Backups/Keep); 0 keeps none.
int sicherungenBehalten();

// The files opened last, the newest first; at most ZuletztHoechstens.
constexpr int ZuletztHoechstens = 8;
QStringList zuletztGeoeffnet();
void zuletztMerken(const QString& pfad);
void zuletztEntfernen(const QString& pfad);

// The frame's size and place as QWidget::saveGeometry gives them; empty before the first exit.
QByteArray fensterlage();
void fensterlageSetzen(const QByteArray& lage);
// How many bytes the copies of all files may take together (Backups/TotalSize, in megabytes;
// 1024 when unset or not a positive count).
qint64 sicherungenGesamtgroesse();

// The language chosen in the Help menu (Interface/Language): "system", or a language of
// Sprache::verfuegbar(); "system" when unset or unknown.
QString sprache();
void spracheSetzen(const QString& sprache);

// Where the settings are kept: the file, or on Windows the registry key.
QString ort();

} // namespace Einstellungen
