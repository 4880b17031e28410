#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The palettes a desktop gives the windows: Fusion's own light one and a dark one as dark colour
// schemes have it, for the tests and the screenshots of both.
namespace Farbschema {

QPalette hell();
QPalette dunkel();

// The contrast ratio of two colours as the web's accessibility rules reckon it: 1 to 21.
double kontrast(const QColor& a, const QColor& b);
// How readable a label's or a box's text is where it stands: its text colour against the
// backdrop it is drawn on (a box's own, a label's parent's).
double lesbarkeit(const QWidget* w);

} // namespace Farbschema
