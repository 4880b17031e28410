#include "app/Dateizugriff.h"

#include "base/Daten.h"

#include <QFile>
#include <QSaveFile>

namespace Dateizugriff {

using namespace Daten;

bool laden(const QString& pfad, qint64& laenge)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Err.setzen(Fehlernummer::DateiNichtGefunden, datei.errorString());
        return false;
    }
    const qint64 groesse = datei.size();
    if (groesse > PufferGroesse) {
        Err.setzen(Fehlernummer::ZuGross, QStringLiteral("The file is too large."));
        return false;
    }
    // The size is checked before the first byte is read, so a refused file leaves the image
    // as it was; a read that fails halfway is reported and its bytes are never used.
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = datei.read(reinterpret_cast<char*>(Puffer) + gelesen, groesse - gelesen);
        if (n <= 0) {
            Err.setzen(Fehlernummer::EinAusgabe, datei.errorString());
            return false;
        }
        gelesen += n;
    }
    if (!datei.atEnd()) {
        Err.setzen(Fehlernummer::ZuGross, QStringLiteral("The file is too large."));
        return false;
    }
    laenge = gelesen;
    return true;
}

bool schreiben(const QString& pfad)
{
    if (pfad.isEmpty()) {
        Err.setzen(Fehlernummer::DateiNichtGefunden, QStringLiteral("No file name."));
        return false;
    }
    QSaveFile datei(pfad);
    // Unbuffered, so a short write shows in write()'s count: a buffered flush that writes only
    // part of the data can still let commit() succeed and put a truncated file in place.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Err.setzen(Fehlernummer::Zugriff, datei.errorString());
        return false;
    }
    const qint64 laenge = qint64(Dateilaenge) + 1;
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        const qint64 n =
            datei.write(reinterpret_cast<const char*>(Puffer) + geschrieben, laenge - geschrieben);
        if (n <= 0) break;
        geschrieben += n;
    }
    if (geschrieben != laenge || datei.size() != laenge) {
        Err.setzen(Fehlernummer::EinAusgabe, datei.errorString());
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        Err.setzen(Fehlernummer::EinAusgabe, datei.errorString());
        return false;
    }
    return true;
}

QString dateiname(const QString& pfad)
{
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

QString endung(const QString& pfad)
{
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    return (punkt >= 0 ? pfad.mid(punkt + 1) : dateiname(pfad)).toLower();
}

} // namespace Dateizugriff
