#include "app/Einstellungen.h"

#include "base/Anwendung.h"

#include <QSettings>

namespace Einstellungen {
namespace {
const QString Schluessel = QStringLiteral("Open/Verzeichnis");

QSettings speicher()
{
    return QSettings(Anwendung::Name, Anwendung::Name);
}
} // namespace

QString letztesVerzeichnis()
{
    return speicher().value(Schluessel).toString();
}

void letztesVerzeichnisSetzen(const QString& verzeichnis)
{
    QSettings einstellungen = speicher();
    // Players open file after file from one folder: rewriting the settings file each time made
    // every open wait for the disk.
    if (einstellungen.value(Schluessel).toString() != verzeichnis)
        einstellungen.setValue(Schluessel, verzeichnis);
}

int sicherungenBehalten()
{
    constexpr int Vorgabe = 20;
    bool zahl = false;
    const int anzahl = speicher().value(QStringLiteral("Backups/Keep"), Vorgabe).toInt(&zahl);
    // A value that is no count turns nothing off: players rely on the copies being there.
    return zahl && anzahl >= 0 ? anzahl : Vorgabe;
}

qint64 sicherungenGesamtgroesse()
{
    constexpr qint64 Vorgabe = 1024;
    bool zahl = false;
    const qint64 megabytes =
        speicher().value(QStringLiteral("Backups/TotalSize"), Vorgabe).toLongLong(&zahl);
    // Too small a bound would take copies the player relies on: only a real count counts.
    return (zahl && megabytes > 0 ? megabytes : Vorgabe) * 1024 * 1024;
}

QString ort()
{
    return speicher().fileName();
}

} // namespace Einstellungen
