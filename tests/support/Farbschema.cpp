/*
 * Supplies a light and a dark palette and measures how well text stands out. The palettes are
 * plain values that a caller applies itself; lesbarkeit reads the colours back from a widget's
 * palette and hands them to kontrast, which compares their luminance.
 */
#include "Farbschema.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <QStyle>
#include <algorithm>
#include <cmath>

namespace Farbschema {

// Follows the style in use, so the QApplication must exist first.
QPalette hell()
{
    return QApplication::style()->standardPalette();
}

QPalette dunkel()
{
    QPalette p;
    const QColor fenster(53, 53, 53);
    const QColor grund(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor blass(127, 127, 127);
    const QColor auswahl(42, 130, 218);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::ToolTipBase, fenster);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, blass);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    p.setColor(QPalette::Highlight, auswahl);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(75, 75, 75));
    p.setColor(QPalette::Midlight, QColor(64, 64, 64));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    // The calls above set each role for all colour groups, so the disabled colours must come after
    // them or they would be overwritten.
    for (const QPalette::ColorRole rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, blass);
    p.setColor(QPalette::Disabled, QPalette::Base, fenster);
    return p;
}

namespace {
// Undoes the sRGB curve of each channel before weighting; the weights sum to 1, so black gives 0
// and white 1.
double leuchtkraft(const QColor& farbe)
{
    const auto kanal = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) +
           0.0722 * kanal(farbe.blueF());
}
} // namespace

double kontrast(const QColor& a, const QColor& b)
{
    const double la = leuchtkraft(a);
    const double lb = leuchtkraft(b);
    // Lighter over darker, so the order of the arguments does not matter: white and black give
    // 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lesbarkeit(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return kontrast(w->palette().color(QPalette::Text), w->palette().color(QPalette::Base));
    // A widget without a parent counts as its own backdrop; w must not be null.
    const QWidget* grund = w->parentWidget() ? w->parentWidget() : w;
    return kontrast(w->palette().color(w->foregroundRole()),
                    grund->palette().color(grund->backgroundRole()));
}

} // namespace Farbschema
