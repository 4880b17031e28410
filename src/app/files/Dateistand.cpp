#include "app/files/Dateistand.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

Dateistand Dateistand::ausBytes(const QString& pfad, QByteArrayView bytes)
{
    return {pfad, bytes.toByteArray()};
}

bool Dateistand::aufPlatte() const
{
    const QFileInfo info(pfad);
    // A FIFO or a device in the file's place would keep the read waiting: it is not the file
    // that was read, whatever it would give. Another size needs no read at all.
    if (!info.isFile() || info.size() != bytes.size()) return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    // In pieces, so a large file is not held twice.
    std::array<char, 1 << 16> stueck;
    qint64 verglichen = 0;
    while (verglichen < bytes.size()) {
        const qint64 n = datei.read(
            stueck.data(), std::min<qint64>(qint64(stueck.size()), bytes.size() - verglichen));
        if (n <= 0 || std::memcmp(stueck.data(), bytes.constData() + verglichen, size_t(n)) != 0)
            return false;
        verglichen += n;
    }
    // Grown since the size was asked: not the same file either.
    return datei.atEnd();
}
