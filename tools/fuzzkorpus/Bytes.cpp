#include "Bytes.h"

#include <bit>
#include <cstdint>

namespace Bytes {

void setzen(QByteArray& datei, qsizetype offset, const QByteArray& bytes)
{
    datei.replace(offset, bytes.size(), bytes);
}

void wort(QByteArray& datei, qsizetype offset, quint16 wert)
{
    datei[offset] = char(wert);
    datei[offset + 1] = char(wert >> 8);
}

void zahl(QByteArray& datei, qsizetype offset, quint32 wert)
{
    for (int i = 0; i < 4; ++i)
        datei[offset + i] = char(wert >> (8 * i));
}

void single(QByteArray& datei, qsizetype offset, float wert)
{
    zahl(datei, offset, std::bit_cast<std::uint32_t>(wert));
}

void zeit(QByteArray& datei, qsizetype offset, quint32 zaehler, char vierter)
{
    zahl(datei, offset, zaehler & 0xFFFFFF);
    datei[offset + 3] = vierter;
}

} // namespace Bytes
