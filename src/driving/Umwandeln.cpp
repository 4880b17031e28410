#include "driving/Umwandeln.h"

#include "base/Daten.h"

#include <bit>
#include <cstdint>

using namespace Daten;

namespace {


bool pruefen(qint32 offset)
{
    if (imBild(offset, 4)) return true;
    Err.setzen(QStringLiteral("Subscript out of range"));
    return false;
}

} // namespace

std::optional<float> BytesZuSingle(qint32 offset)
{
    if (!pruefen(offset)) return std::nullopt;
    const unsigned char* p = Puffer + offset;
    const std::uint32_t muster = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                 std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return std::bit_cast<float>(muster);
}

bool SingleZuBytes(float wert, qint32 offset)
{
    if (!pruefen(offset)) return false;
    const auto muster = std::bit_cast<std::uint32_t>(wert);
    unsigned char* p = Puffer + offset;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(muster >> (8 * i));
    return true;
}
