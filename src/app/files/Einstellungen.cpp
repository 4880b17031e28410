#include "app/files/Einstellungen.h"

#include "base/Anwendung.h"
#include "base/Plattform.h"
#include "base/Sprache.h"

#include <QDir>
#include <QSettings>

namespace Einstellungen {
namespace {
const QString Schluessel = QStringLiteral("Open/Verzeichnis");
const QString Zuletzt = QStringLiteral("Open/Recent");
const QString Fensterlage = QStringLiteral("Window/Geometry");
const QString Sprachwahl = QStringLiteral("Interface/Language");

QSettings speicher()
{
    return QSettings(Anwendung::Name, Anwendung::Name);
}
} // namespace

QString letztesVerzeichnis()
{
    return QDir::fromNativeSeparators(speicher().value(Schluessel).toString());
}

void letztesVerzeichnisSetzen(const QString& gewaehlt)
{
    // Stored as the system writes it: on Windows with backslashes, the last one included.
    const QString verzeichnis = QDir::toNativeSeparators(gewaehlt);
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

QString sprache()
{
    const QString wahl = speicher().value(Sprachwahl).toString();
    return Sprache::verfuegbar().contains(wahl) ? wahl : QString(Sprache::System);
}

void spracheSetzen(const QString& sprache)
{
    QSettings einstellungen = speicher();
    if (einstellungen.value(Sprachwahl).toString() != sprache)
        einstellungen.setValue(Sprachwahl, sprache);
}

QStringList zuletztGeoeffnet()
{
    QStringList pfade = speicher().value(Zuletzt).toStringList();
    pfade.removeAll(QString());
    pfade.removeDuplicates();
    return pfade.mid(0, ZuletztHoechstens);
}

namespace {
void zuletztSetzen(const QStringList& pfade)
{
    QSettings einstellungen = speicher();
    // As with the folder: an open of the newest file again does not rewrite the settings.
    if (einstellungen.value(Zuletzt).toStringList() != pfade)
        einstellungen.setValue(Zuletzt, pfade);
}
} // namespace

void zuletztMerken(const QString& pfad)
{
    QStringList pfade = zuletztGeoeffnet();
    pfade.removeIf([&pfad](const QString& p) { return Plattform::gleichePfade(p, pfad); });
    pfade.prepend(pfad);
    zuletztSetzen(pfade.mid(0, ZuletztHoechstens));
}

void zuletztEntfernen(const QString& pfad)
{
    QStringList pfade = zuletztGeoeffnet();
    pfade.removeIf([&pfad](const QString& p) { return Plattform::gleichePfade(p, pfad); });
    zuletztSetzen(pfade);
}

QByteArray fensterlage()
{
    return speicher().value(Fensterlage).toByteArray();
}

void fensterlageSetzen(const QByteArray& lage)
{
    speicher().setValue(Fensterlage, lage);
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
    // Qt names a registry place with a leading backslash, which no registry tool shows.
    QString ort = QDir::toNativeSeparators(speicher().fileName());
    if (ort.startsWith(QLatin1String("\\HKEY_"))) ort.remove(0, 1);
    return ort;
}

} // namespace Einstellungen
