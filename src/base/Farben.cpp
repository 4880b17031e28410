/*
 * Paints a widget in fixed colours by writing them into its own palette for all three colour
 * groups.
 */
#include "base/Farben.h"

#include <QPalette>
#include <QWidget>

namespace Farben {

void fest(QWidget* widget, const QColor& grund, const QColor& schrift, const QColor& link)
{
    // A copy of the present palette is changed, so roles not named below keep their colours.
    QPalette farben = widget->palette();
    for (const QPalette::ColorGroup gruppe :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Window, grund);
        farben.setColor(gruppe, QPalette::Base, grund);
        farben.setColor(gruppe, QPalette::WindowText, schrift);
        farben.setColor(gruppe, QPalette::Text, schrift);
        farben.setColor(gruppe, QPalette::Link, link);
    }
    widget->setPalette(farben);
}

} // namespace Farben
