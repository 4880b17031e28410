// Draws the program's icon: a chequered flag over a red bar on a dark blue tile.
// Writes resources/icon.png (or the path given as argument); the same picture every run.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ziel =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/icon.png");
    const int n = 64;
    QImage bild(n, n, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    QPainterPath kachel;
    kachel.addRoundedRect(QRectF(2, 2, n - 4, n - 4), 10, 10);
    maler.fillPath(kachel, QColor(20, 40, 110));

    // The flag: 5 x 4 squares on a pole.
    const QRectF flagge(16, 12, 36, 26);
    const double q = flagge.width() / 5;
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 5; ++spalte)
            maler.fillRect(QRectF(flagge.left() + spalte * q, flagge.top() + zeile * q * 26 / 36, q,
                                  q * 26 / 36),
                           (zeile + spalte) % 2 ? Qt::black : Qt::white);
    maler.fillRect(QRectF(12, 10, 4, 44), QColor(220, 220, 220));

    // A fast red stripe under the flag.
    QPainterPath streifen;
    streifen.moveTo(10, 50);
    streifen.lineTo(56, 42);
    streifen.lineTo(56, 48);
    streifen.lineTo(10, 56);
    streifen.closeSubpath();
    maler.fillPath(streifen, QColor(210, 30, 30));
    maler.end();
    return bild.save(ziel) ? 0 : 1;
}
