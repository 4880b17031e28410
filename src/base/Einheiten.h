#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Layout units are 1/1440 inch. With the designed font fifteen of them make one logical pixel;
// with a larger font in use every unit grows by as much as that font's letters do, as dialog
// units do on Windows, so a window keeps room for its captions. HiDPI stays Qt's scaling.
namespace Einheiten {

constexpr int JePixel = 15;

// How much the font in use enlarges the layout: exactly 1 with the designed font, never less.
double faktor();

int pixel(int einheiten);
// A point size the form gives a caption of its own, in the font in use: grown as much as that
// font's size is larger than the designed one. Its face's width is already in faktor().
double punkte(double entworfen);
// For painting at fractions of a pixel: lines and curves in layout units.
double pixelGenau(double einheiten);
QSize groesse(int breite, int hoehe);
// Back from pixels, for rules written in layout units.
int einheiten(int pixel);

// Grows a loaded form's pixel geometry, its children's and their fonts by faktor(); nothing
// changes with the designed font.
void anpassen(QWidget* form);

// Every form is loaded through this, so its geometry is written once, in the .ui, and fits the
// font in use.
template <typename Form, typename Fenster> void formLaden(Form& form, Fenster* fenster)
{
    form.setupUi(fenster);
    anpassen(fenster);
}

} // namespace Einheiten
