#include "tst_Skalierung.h"

#include "Dialoghilfe.h"
#include "app/frame/Hauptform.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <cmath>

namespace {

// How much of the line from (x0, y) to (x1, y), or of the column from (x, y0) to (x, y1), is
// darker than `hell` by a clear step: an edge drawn there, or none.
double dunkelAnteil(const QImage& bild, QPoint von, QPoint bis, int hell)
{
    int dunkel = 0;
    int alle = 0;
    const QPoint schritt(von.x() == bis.x() ? 0 : 1, von.y() == bis.y() ? 0 : 1);
    for (QPoint p = von; p.x() <= bis.x() && p.y() <= bis.y(); p += schritt) {
        if (!bild.valid(p)) continue;
        ++alle;
        if (qGray(bild.pixel(p)) < hell - 8) ++dunkel;
    }
    return alle ? double(dunkel) / alle : 0.0;
}

// The best of the device lines at an edge: the rounding puts it on one of them.
double kante(const QImage& bild, QRect r, Qt::Edge seite, int hell, qreal skala)
{
    // Styles draw frames a logical pixel inside the rectangle or on it.
    const int weit = int(std::ceil(skala));
    double best = 0;
    for (int d = -weit; d <= weit; ++d) {
        // The corners are rounded; the middle of each side tells.
        const int rand = std::max(3, r.width() / 8);
        const int randHoch = std::max(3, r.height() / 8);
        QPoint von, bis;
        switch (seite) {
        case Qt::TopEdge:
            von = {r.left() + rand, r.top() + d};
            bis = {r.right() - rand, r.top() + d};
            break;
        case Qt::BottomEdge:
            von = {r.left() + rand, r.bottom() + d};
            bis = {r.right() - rand, r.bottom() + d};
            break;
        case Qt::LeftEdge:
            von = {r.left() + d, r.top() + randHoch};
            bis = {r.left() + d, r.bottom() - randHoch};
            break;
        case Qt::RightEdge:
            von = {r.right() + d, r.top() + randHoch};
            bis = {r.right() + d, r.bottom() - randHoch};
            break;
        }
        best = std::max(best, dunkelAnteil(bild, von, bis, hell));
    }
    return best;
}

// What a scroll area holds, or a page larger than the window that its scroll bar moves, is
// shown a part at a time, by design.
bool geblaettert(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
        if (p->parentWidget() == fenster &&
            (p->height() > fenster->height() || p->width() > fenster->width()))
            return true;
    }
    return false;
}

// A widget's place in the picture of `fenster`, in device pixels.
QRect imBild(const QWidget* w, const QWidget* fenster, qreal skala)
{
    const QRectF logisch(QPointF(w->mapTo(fenster, QPoint(0, 0))), QSizeF(w->size()));
    const QRectF geraet(logisch.topLeft() * skala, logisch.size() * skala);
    return QRect(QPoint(int(std::floor(geraet.left())), int(std::floor(geraet.top()))),
                 QPoint(int(std::ceil(geraet.right())) - 1, int(std::ceil(geraet.bottom())) - 1));
}

void kantenPruefen(const QImage& bild, const QWidget* w, const QWidget* fenster, qreal skala,
                   int hell, const QList<Qt::Edge>& seiten)
{
    const QRect r = imBild(w, fenster, skala);
    for (Qt::Edge seite : seiten) {
        const double anteil = kante(bild, r, seite, hell, skala);
        QVERIFY2(anteil > 0.6, qPrintable(QStringLiteral("%1 lacks its %2 edge at %3 (%4 %)")
                                              .arg(w->objectName())
                                              .arg(int(seite))
                                              .arg(skala)
                                              .arg(int(anteil * 100))));
    }
}

} // namespace

void TestSkalierung::cleanup()
{
    Dialoghilfe::zuruecksetzen();
}

void TestSkalierung::ganz_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : QDir(QStringLiteral(BREVANTO_SAMPLES)).entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << name;
}

void TestSkalierung::ganz()
{
    QFETCH(QString, name);
    Hauptform hauptform;
    hauptform.show();
    hauptform.dateiOeffnen(QStringLiteral(BREVANTO_SAMPLES "/"), name);
    QMdiSubWindow* sub = hauptform.editorFenster();
    QVERIFY(sub && hauptform.editor());
    QWidget* fenster = sub->widget();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptform));

    // Inside the room the subwindow leaves its window: a thicker border must not push the
    // designed edge out.
    QList<QWidget*> geprueft;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) ||
            !(qobject_cast<QGroupBox*>(w) || qobject_cast<QLineEdit*>(w)))
            continue;
        if (geblaettert(w, fenster)) continue;
        const QRect ort(w->mapTo(fenster, QPoint(0, 0)), w->size());
        QVERIFY2(fenster->rect().contains(ort),
                 qPrintable(w->objectName() + QStringLiteral(" lies outside its window")));
        geprueft << w;
    }
    QVERIFY(!geprueft.isEmpty());

    const QImage bild = fenster->grab().toImage();
    const qreal skala = bild.devicePixelRatio();
    const int grund = qGray(fenster->palette().color(QPalette::Window).rgb());
    for (QWidget* w : std::as_const(geprueft)) {
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!box->hasFrame()) continue;
            const int innen = qGray(box->palette().color(QPalette::Base).rgb());
            kantenPruefen(bild, box, fenster, skala, std::max(innen, grund),
                          {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge});
        } else {
            // A frame's caption breaks its top line: the other three tell.
            kantenPruefen(bild, w, fenster, skala, grund,
                          {Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge});
        }
        if (QTest::currentTestFailed()) return;
    }
}
