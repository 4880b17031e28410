#pragma once

#include <QByteArray>

#include <cstdint>

// Fixtures of driving-properties files: the smallest usable file, and singles written into it.
namespace Simbild {

// 320 bytes: every field in place, four gears, byte 50 zero, the rest a running pattern.
QByteArray datei();
void single(QByteArray& bild, int offset, float wert);
void muster(QByteArray& bild, int offset, std::uint32_t bits);
std::uint32_t musterAn(const QByteArray& bild, int offset);

} // namespace Simbild
