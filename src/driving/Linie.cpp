#include "driving/Linie.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double EinheitenJePixel = 15.0;
}

Linie::Linie(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linie::setzen(float& ende, double wert)
{
    ende = float(wert);
    update();
}

void Linie::setX1(double wert)
{
    setzen(m_x1, wert);
}

void Linie::setY1(double wert)
{
    setzen(m_y1, wert);
}

void Linie::setX2(double wert)
{
    setzen(m_x2, wert);
}

void Linie::setY2(double wert)
{
    setzen(m_y2, wert);
}

void Linie::setFarbe(const QColor& farbe)
{
    m_farbe = farbe;
    update();
}

void Linie::setBreite(int breite)
{
    m_breite = breite;
    update();
}

void Linie::paintEvent(QPaintEvent*)
{
    QPointF a(m_x1 / EinheitenJePixel, m_y1 / EinheitenJePixel);
    QPointF b(m_x2 / EinheitenJePixel, m_y2 / EinheitenJePixel);
    if (!abschneiden(a, b, QRectF(rect()).adjusted(-m_breite, -m_breite, m_breite, m_breite)))
        return;
    QPainter maler(this);
    QPen stift(m_farbe.isValid() ? m_farbe : palette().color(QPalette::WindowText));
    stift.setWidth(m_breite);
    stift.setCapStyle(Qt::FlatCap);
    maler.setPen(stift);
    maler.drawLine(a, b);
}

bool Linie::abschneiden(QPointF& a, QPointF& b, const QRectF& feld)
{
    // A value far off the curve puts an end where the painter cannot reach; only the part
    // inside the picture is drawn, so the visible slope stays that of the whole segment.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double von = 0.0;
    double bis = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - feld.left(), feld.right() - a.x(), a.y() - feld.top(),
                         feld.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
    }
    if (von > bis) return false;
    const QPointF start = a;
    a = start + QPointF(dx, dy) * von;
    b = start + QPointF(dx, dy) * bis;
    return true;
}
