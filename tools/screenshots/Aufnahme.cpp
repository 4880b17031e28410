/*
 * Saves a picture of a window with a title bar painted above it, since grab() takes the widget
 * without its system frame. The shorter overload passes a callback that draws nothing; the other
 * lets the caller paint over the contents before the bar is added.
 */
#include "Aufnahme.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Aufnahme {

void speichern(QWidget* fenster, const QString& datei)
{
    speichern(fenster, datei, [](QPainter&) {});
}

void speichern(QWidget* fenster, const QString& datei,
               const std::function<void(QPainter&)>& darueber)
{
    // Handling events can post new ones for layout and painting, so several rounds run before the
    // grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QPixmap inhalt = fenster->grab();
    {
        // The block ends this painter before inhalt is itself drawn into the picture below.
        QPainter maler(&inhalt);
        darueber(maler);
    }
    const int titelhoehe = 24;
    // In the screen's pixels, as a user sees the window at a scale above 100 %; drawn in the
    // window's own.
    const qreal skala = inhalt.devicePixelRatio();
    const QSize logisch = inhalt.deviceIndependentSize().toSize();
    // A 400 x 300 window at scale 1.5 gives 600 x 486 pixels, the bar included.
    QPixmap bild(QSize(logisch.width(), logisch.height() + titelhoehe) * skala);
    bild.setDevicePixelRatio(skala);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.fillRect(0, 0, logisch.width(), titelhoehe, QColor(0, 84, 166));
    int links = 6;
    const QIcon icon = fenster->windowIcon();
    if (!icon.isNull()) {
        maler.drawPixmap(links, 4, icon.pixmap(16, 16));
        links += 22;
    }
    maler.setPen(Qt::white);
    QFont schrift = fenster->font();
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(QRect(links, 0, logisch.width() - links, titelhoehe),
                   Qt::AlignVCenter | Qt::AlignLeft, fenster->windowTitle());
    maler.drawPixmap(0, titelhoehe, inhalt);
    maler.end();
    bild.save(datei);
}

} // namespace Aufnahme
