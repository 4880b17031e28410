// Draws the program's icon: a chequered flag over a red bar on a dark blue tile.
// Writes resources/icon.png and the desktop's icon sizes under packaging/icons/, below the
// folder given as argument (the current one without); the same pictures every run.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The drawing is made on a 64-pixel grid and scaled to each size.
constexpr int raster = 64;
constexpr int desktopGroessen[] = {16, 32, 48, 64, 128, 256};

void zeichnen(QPainter& maler)
{
    const int n = raster;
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
}

QImage bild(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(double(groesse) / raster, double(groesse) / raster);
    zeichnen(maler);
    return bild;
}

bool speichern(const QImage& bild, const QString& pfad)
{
    if (QDir().mkpath(QFileInfo(pfad).absolutePath()) && bild.save(pfad)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir wurzel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool gut = speichern(bild(raster), wurzel.filePath(QStringLiteral("resources/icon.png")));
    for (const int groesse : desktopGroessen) {
        const QString pfad = QStringLiteral("packaging/icons/%1x%1/org.example.BrevantoEditor.png");
        gut = speichern(bild(groesse), wurzel.filePath(pfad.arg(groesse))) && gut;
    }
    return gut ? 0 : 1;
}
