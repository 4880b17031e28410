#pragma once

#include <QRect>
#include <QSize>

// Layout units are 1/1440 inch; at Qt's logical 96 dpi fifteen of them make one pixel.
namespace Einheiten {

constexpr int JePixel = 15;

int pixel(int einheiten);
QSize groesse(int breite, int hoehe);

} // namespace Einheiten
