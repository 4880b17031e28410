#pragma once

#include <QRect>
#include <QSize>

// Layout units are 1/1440 inch; at Qt's logical 96 dpi fifteen of them make one pixel.
namespace Einheiten {

int pixel(int einheiten);
QRect rechteck(int links, int oben, int breite, int hoehe);
QSize groesse(int breite, int hoehe);

} // namespace Einheiten
