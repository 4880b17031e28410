/*
 * Converts layout units to whole pixels, rounding to the nearest: 22 give 1, 23 give 2.
 */
#include "base/Einheiten.h"

#include <cmath>

namespace Einheiten {

int pixel(int einheiten)
{
    return int(std::lround(einheiten / double(JePixel)));
}

QSize groesse(int breite, int hoehe)
{
    return QSize(pixel(breite), pixel(hoehe));
}

} // namespace Einheiten
