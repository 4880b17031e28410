#include "app/files/Dateistand.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

Dateistand Dateistand::lesen(const QString& pfad)
{
    Dateistand stand;
    stand.pfad = pfad;
    const QFileInfo info(pfad);
    stand.existiert = info.exists();
    // A FIFO or a device in the file's place would keep the read waiting: it is not the file
    // that was read, whatever it would give.
    if (!stand.existiert || !info.isFile()) return stand;
    QFile datei(pfad);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!datei.open(QIODevice::ReadOnly) || !hash.addData(&datei)) return stand;
    stand.gelesen = true;
    stand.groesse = datei.size();
    stand.hash = hash.result();
    return stand;
}

Dateistand Dateistand::ausBytes(const QString& pfad, QByteArrayView bytes)
{
    Dateistand stand;
    stand.pfad = pfad;
    stand.existiert = true;
    stand.gelesen = true;
    stand.groesse = bytes.size();
    stand.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stand;
}

bool Dateistand::gleich(const Dateistand& andere) const
{
    if (existiert != andere.existiert) return false;
    if (!existiert) return true;
    // A file that cannot be read may be anything: it is not taken for the known one.
    return gelesen && andere.gelesen && groesse == andere.groesse && hash == andere.hash;
}
