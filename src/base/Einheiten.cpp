#include "base/Einheiten.h"

#include <cmath>

namespace Einheiten {

int pixel(int einheiten)
{
    return int(std::lround(einheiten / 15.0));
}

QRect rechteck(int links, int oben, int breite, int hoehe)
{
    return QRect(pixel(links), pixel(oben), pixel(breite), pixel(hoehe));
}

QSize groesse(int breite, int hoehe)
{
    return QSize(pixel(breite), pixel(hoehe));
}

} // namespace Einheiten
