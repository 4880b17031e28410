#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

// Little-endian numbers in the image, every offset checked against it: a field that leaves
// the image reads as none and writes nothing.
namespace Bytefeld {

inline Fehlschlag ausserhalb(qint64 offset)
{
    return Fehlschlag(
        QCoreApplication::translate("Bytefeld", "the field at %1 leaves the image").arg(offset));
}

template <typename T> std::optional<T> lesen(qint64 offset)
{
    if (!Daten::imBild(offset, qint64(sizeof(T)))) return std::nullopt;
    return qFromLittleEndian<T>(Daten::Puffer + offset);
}

template <typename T> Ergebnis<> schreiben(qint64 offset, T wert)
{
    if (!Daten::imBild(offset, qint64(sizeof(T)))) return ausserhalb(offset);
    qToLittleEndian<T>(wert, Daten::Puffer + offset);
    return {};
}

// The 24-bit count of a race time.
inline std::optional<quint32> lesen24(qint64 offset)
{
    if (!Daten::imBild(offset, 3)) return std::nullopt;
    unsigned char vier[4] = {};
    std::copy_n(Daten::Puffer + offset, 3, vier);
    return qFromLittleEndian<quint32>(vier);
}

// The bit pattern is kept unchanged: not-a-number payloads and denormals too.
inline std::optional<float> single(qint64 offset)
{
    const auto muster = lesen<quint32>(offset);
    if (!muster) return std::nullopt;
    return std::bit_cast<float>(*muster);
}

// The same on any byte array (fixtures of tests and tools).
template <typename T> T ausBytes(const void* quelle)
{
    return qFromLittleEndian<T>(quelle);
}
template <typename T> void inBytes(T wert, void* ziel)
{
    qToLittleEndian<T>(wert, ziel);
}
// The one way a single becomes four bytes, in the image and in every fixture.
inline void singleInBytes(float wert, void* ziel)
{
    inBytes<quint32>(std::bit_cast<quint32>(wert), ziel);
}

inline Ergebnis<> singleSchreiben(qint64 offset, float wert)
{
    if (!Daten::imBild(offset, 4)) return ausserhalb(offset);
    singleInBytes(wert, Daten::Puffer + offset);
    return {};
}

} // namespace Bytefeld
