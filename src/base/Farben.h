#pragma once

#include <QColor>

class QWidget;

// Colours that belong to a widget's own backdrop rather than to the desktop's colour scheme.
namespace Farben {

// The widget and everything in it draw on `grund` in `schrift` (links in `link`, where it has
// any), in every state and whatever palette the desktop gives: a light backdrop stays readable
// under a dark scheme.
void fest(QWidget* widget, const QColor& grund, const QColor& schrift,
          const QColor& link = QColor(Qt::blue));

} // namespace Farben
