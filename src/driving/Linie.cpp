#include "driving/Linie.h"

#include "base/Einheiten.h"

#include <QPainter>

#include <cmath>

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
    QPointF a(Einheiten::pixelGenau(m_x1), Einheiten::pixelGenau(m_y1));
    QPointF b(Einheiten::pixelGenau(m_x2), Einheiten::pixelGenau(m_y2));
    // The stroke grows with the rest of the graph.
    const double breite = m_breite * Einheiten::faktor();
    if (!abschneiden(a, b, QRectF(rect()).adjusted(-breite, -breite, breite, breite))) return;
    QPainter maler(this);
    QPen stift(m_farbe.isValid() ? m_farbe : palette().color(QPalette::WindowText));
    stift.setWidthF(breite);
    stift.setCapStyle(Qt::FlatCap);
    maler.setPen(stift);
    maler.drawLine(a, b);
}

namespace {

enum Seite { Links = 1, Rechts = 2, Oben = 4, Unten = 8 };

int seiten(const QPointF& p, const QRectF& feld)
{
    return (p.x() < feld.left() ? Links : 0) | (p.x() > feld.right() ? Rechts : 0) |
           (p.y() < feld.top() ? Oben : 0) | (p.y() > feld.bottom() ? Unten : 0);
}

} // namespace

bool Linie::abschneiden(QPointF& a, QPointF& b, const QRectF& feld)
{
    // A value far off the curve puts an end where the painter cannot reach; only the part
    // inside the picture is drawn, so the visible slope stays that of the whole segment.
    // Each cut moves an end onto an edge; the slope is taken before it is multiplied, which
    // keeps the place exact even when the far end lies 1e37 pixels away.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    for (int schnitt = 0; schnitt < 4; ++schnitt) {
        const int sa = seiten(a, feld);
        const int sb = seiten(b, feld);
        if ((sa | sb) == 0) return true;
        if (sa & sb) return false;
        QPointF& aussen = sa ? a : b;
        const QPointF& anderes = sa ? b : a;
        const int seite = sa ? sa : sb;
        const QPointF d = anderes - aussen;
        if (seite & (Oben | Unten)) {
            const double y = (seite & Oben) ? feld.top() : feld.bottom();
            aussen = QPointF(aussen.x() + (y - aussen.y()) * (d.x() / d.y()), y);
        } else {
            const double x = (seite & Links) ? feld.left() : feld.right();
            aussen = QPointF(x, aussen.y() + (x - aussen.x()) * (d.y() / d.x()));
        }
    }
    return (seiten(a, feld) | seiten(b, feld)) == 0;
}
