#include "Fuzzbild.h"

#include "base/Daten.h"

#include <algorithm>
#include <cstring>

namespace Fuzzbild {
namespace {

// Everything up to here may hold bytes of an earlier run; past it the image is still zero.
qint64 hochwasser = 0;

void merken(qint64 ende)
{
    hochwasser = std::min(std::max(hochwasser, ende), Daten::PufferGroesse);
}

} // namespace

bool laden(QByteArrayView datei, unsigned char fuellung)
{
    const qint64 laenge = datei.size();
    if (laenge > Daten::PufferGroesse) return false;
    // A writer may have grown the previous file and written up to the tail behind it.
    merken(qint64(Daten::Dateilaenge) + 1 + Rand);
    if (laenge > 0) std::memcpy(Daten::Puffer, datei.data(), size_t(laenge));
    const qint64 randEnde = std::min(laenge + Rand, Daten::PufferGroesse);
    std::memset(Daten::Puffer + laenge, fuellung, size_t(randEnde - laenge));
    if (hochwasser > randEnde)
        std::memset(Daten::Puffer + randEnde, 0, size_t(hochwasser - randEnde));
    merken(randEnde);
    Daten::Dateilaenge = qint32(laenge - 1);
    return true;
}

QByteArray auslesen()
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer), qint64(Daten::Dateilaenge) + 1);
}

} // namespace Fuzzbild
