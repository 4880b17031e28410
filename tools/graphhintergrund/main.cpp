// Draws the backdrop of the acceleration graph: a light grey grid with the two axis arrows,
// fitted to where the window puts the curve (x = 17 + 22 px per 1000 RPM, the axis at y = 192).
// Writes resources/graph/beschleunigung.png (or into the folder given as argument).
#include "base/Einheiten.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int Breite = 298;
constexpr int Hoehe = 208;
constexpr int AchseX = 17;          // 255 layout units
constexpr int AchseY = 192;         // 2885 layout units
constexpr int SpalteJeTausend = 22; // 330 layout units per 1000 RPM
constexpr double ZeileJe200 = 200 * 1.6666666 / Einheiten::JePixel;

void pfeil(QPainter& maler, QPoint spitze, QPoint links, QPoint rechts)
{
    maler.drawPolygon(QPolygon({spitze, links, rechts}));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ordner =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/graph");
    QDir().mkpath(ordner);

    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);

    maler.setPen(QColor(215, 215, 215));
    for (int x = AchseX + SpalteJeTausend; x < Breite - 8; x += SpalteJeTausend)
        maler.drawLine(x, 18, x, AchseY - 1);
    for (int j = 1; AchseY - j * ZeileJe200 > 16; ++j) {
        const int y = int(AchseY - j * ZeileJe200 + 0.5);
        maler.drawLine(AchseX + 1, y, Breite - 8, y);
    }

    const QColor achse(96, 96, 96);
    maler.setPen(achse);
    maler.setBrush(achse);
    maler.drawLine(AchseX, AchseY, AchseX, 16);
    pfeil(maler, {AchseX, 11}, {AchseX - 3, 17}, {AchseX + 3, 17});
    maler.drawLine(AchseX, AchseY, Breite - 8, AchseY);
    pfeil(maler, {Breite - 3, AchseY}, {Breite - 9, AchseY - 3}, {Breite - 9, AchseY + 3});
    maler.end();

    return bild.save(ordner + QStringLiteral("/beschleunigung.png")) ? 0 : 1;
}
