/*
 * Overwrites values in place at byte offsets; the number writers go through a raw pointer, so the
 * array must already reach past the value.
 */
#include "Bytes.h"

#include "base/Bytefeld.h"

namespace Bytes {

void setzen(QByteArray& datei, qsizetype offset, const QByteArray& bytes)
{
    datei.replace(offset, bytes.size(), bytes);
}

void wort(QByteArray& datei, qsizetype offset, quint16 wert)
{
    Bytefeld::inBytes<quint16>(wert, datei.data() + offset);
}

void zahl(QByteArray& datei, qsizetype offset, quint32 wert)
{
    Bytefeld::inBytes<quint32>(wert, datei.data() + offset);
}

void single(QByteArray& datei, qsizetype offset, float wert)
{
    Bytefeld::singleInBytes(wert, datei.data() + offset);
}

void zeit(QByteArray& datei, qsizetype offset, quint32 zaehler, char vierter)
{
    // Writes four bytes with the top one cleared, so vierter has to follow or it would be lost.
    zahl(datei, offset, zaehler & 0xFFFFFF);
    datei[offset + 3] = vierter;
}

} // namespace Bytes
