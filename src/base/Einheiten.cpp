#include "base/Einheiten.h"

#include "base/Anwendung.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A text of every letter, as Windows averages its dialog font's width.
constexpr QLatin1String Probe("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

double verhaeltnis(const QFont& schrift)
{
    const QFont entwurf = Anwendung::entworfeneSchrift();
    if (schrift == entwurf) return 1.0;
    const QFontMetricsF inGebrauch(schrift);
    const QFontMetricsF entworfen(entwurf);
    const double breit = inGebrauch.horizontalAdvance(Probe) / entworfen.horizontalAdvance(Probe);
    const double hoch = inGebrauch.height() / entworfen.height();
    // Wider and taller both need room; a smaller font keeps the designed sizes, where its
    // captions fit with room to spare.
    return std::max({1.0, breit, hoch});
}

// Both edges rounded, not the width: neighbours that touch keep touching.
QRect vergroessert(const QRect& r, double f)
{
    const int links = int(std::lround(r.x() * f));
    const int oben = int(std::lround(r.y() * f));
    const int rechts = int(std::lround((r.x() + r.width()) * f));
    const int unten = int(std::lround((r.y() + r.height()) * f));
    return QRect(links, oben, rechts - links, unten - oben);
}

QSize vergroessert(const QSize& s, double f)
{
    // Qt's "no limit" stays no limit.
    const auto mal = [f](int wert) {
        return wert >= QWIDGETSIZE_MAX ? wert : int(std::lround(wert * f));
    };
    return QSize(mal(s.width()), mal(s.height()));
}

// Limits first, the larger one before: the factor only grows them.
void groessenAnpassen(QWidget* w, double f)
{
    w->setMaximumSize(vergroessert(w->maximumSize(), f));
    w->setMinimumSize(vergroessert(w->minimumSize(), f));
}

// The children with a point size of their own and that size: a caption the form sets larger or
// smaller than the rest, which keeps its proportion to the font in use. A probe size on the form
// tells them from the ones that follow the font in use (a font that sets only the weight or
// underline), which have grown with it already; their sizes alone cannot, when the form's size
// is the one in use. Taken before anything grows: a child of a grown parent would grow twice.
QList<std::pair<QWidget*, double>> eigeneGroessen(QWidget* form, const QList<QWidget*>& kinder)
{
    QList<std::pair<QWidget*, double>> gesetzt;
    for (QWidget* w : kinder)
        if (w->testAttribute(Qt::WA_SetFont) && w->font().pointSizeF() > 0)
            gesetzt.append({w, w->font().pointSizeF()});
    if (gesetzt.isEmpty()) return {};
    const bool eigeneFormschrift = form->testAttribute(Qt::WA_SetFont);
    const QFont formschrift = form->font();
    QFont probe = formschrift;
    probe.setPointSizeF(formschrift.pointSizeF() * 2 + 1);
    form->setFont(probe);
    QList<std::pair<QWidget*, double>> eigene;
    for (const auto& [w, groesse] : std::as_const(gesetzt))
        if (w->font().pointSizeF() == groesse) eigene.append({w, groesse});
    // An empty font gives the form back the one it inherits.
    form->setFont(eigeneFormschrift ? formschrift : QFont());
    return eigene;
}

} // namespace

namespace Einheiten {

double faktor()
{
    // The font in use, asked each time: the desktop's theme may set it only after start.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1.0;
    static QFont gemessen;
    static double wert = 0;
    const QFont schrift = QGuiApplication::font();
    if (wert == 0 || !(schrift == gemessen)) {
        gemessen = schrift;
        wert = verhaeltnis(schrift);
    }
    return wert;
}

double punkte(double entworfen)
{
    if (faktor() == 1.0) return entworfen;
    const double inGebrauch = QFontInfo(QGuiApplication::font()).pointSizeF();
    const double entworfenGross = QFontInfo(Anwendung::entworfeneSchrift()).pointSizeF();
    return entworfen * std::max(1.0, inGebrauch / entworfenGross);
}

int pixel(int einheiten)
{
    return int(std::lround(pixelGenau(einheiten)));
}

double pixelGenau(double einheiten)
{
    return einheiten * faktor() / JePixel;
}

QSize groesse(int breite, int hoehe)
{
    return QSize(pixel(breite), pixel(hoehe));
}

int einheiten(int pixel)
{
    return int(std::lround(pixel * JePixel / faktor()));
}

void anpassen(QWidget* form)
{
    const double f = faktor();
    if (f == 1.0) return;
    // The form's own size, then every child's place in its parent: each in the pixels the form
    // gave it, so nothing is grown twice.
    groessenAnpassen(form, f);
    form->resize(vergroessert(form->size(), f));
    const QList<QWidget*> kinder = form->findChildren<QWidget*>();
    const QList<std::pair<QWidget*, double>> schriften = eigeneGroessen(form, kinder);
    for (QWidget* w : kinder) {
        if (w->isWindow()) continue;
        groessenAnpassen(w, f);
        w->setGeometry(vergroessert(w->geometry(), f));
        // A picture fills its grown room as it filled the designed one.
        if (auto* bild = qobject_cast<QLabel*>(w); bild && !bild->pixmap().isNull())
            bild->setScaledContents(true);
    }
    for (const auto& [w, entworfen] : schriften) {
        QFont schrift = w->font();
        schrift.setPointSizeF(punkte(entworfen));
        w->setFont(schrift);
    }
}

} // namespace Einheiten
