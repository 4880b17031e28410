#pragma once

#include <QByteArray>

// Writing values into a file being made, at byte offsets, little-endian.
namespace Bytes {

void setzen(QByteArray& datei, qsizetype offset, const QByteArray& bytes);
void wort(QByteArray& datei, qsizetype offset, quint16 wert);
void zahl(QByteArray& datei, qsizetype offset, quint32 wert);
void single(QByteArray& datei, qsizetype offset, float wert);
// A race time: the 24-bit count and the fourth byte.
void zeit(QByteArray& datei, qsizetype offset, quint32 zaehler, char vierter = 0);

} // namespace Bytes
