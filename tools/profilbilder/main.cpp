// Draws the nine profile pictures into resources/profilbilder (or the folder given as argument):
// a helmeted driver on a coloured ground, each in its own colours, 24-bit, pixel-exact.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

struct Farben
{
    QRgb grund;
    QRgb helm;
    QRgb streifen;
    QRgb anzug;
};

constexpr Farben Bilder[9] = {
    {0x2f4f8f, 0xd8d8d8, 0xc02020, 0x303030}, {0x8f2f2f, 0xf0d020, 0x202020, 0x404080},
    {0x2f7f3f, 0xffffff, 0x2060c0, 0x602020}, {0x5f3f7f, 0xe08020, 0xffffff, 0x206040},
    {0x3f3f3f, 0x30a0e0, 0xf0f0f0, 0xa02020}, {0x7f6f2f, 0x202020, 0xe0c000, 0x2040a0},
    {0x1f6f7f, 0xc02060, 0xffffff, 0x303030}, {0x6f2f5f, 0x80e080, 0x204020, 0x808080},
    {0x4f4f4f, 0xf06010, 0x1040a0, 0xe0e0e0},
};

QImage zeichnen(const Farben& farben, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    bild.fill(farben.grund);
    QPainter maler(&bild);
    maler.setPen(Qt::NoPen);
    const int mitte = breite / 2;
    maler.setBrush(QColor(farben.anzug));
    maler.drawRect(mitte - 14, 30, 28, hoehe - 30);
    maler.setBrush(QColor(farben.helm));
    maler.drawEllipse(QRect(mitte - 12, 5, 24, 27));
    maler.setBrush(QColor(farben.streifen));
    maler.drawRect(mitte - 2, 5, 4, 10);
    maler.setBrush(QColor(0x101820));
    maler.drawRect(mitte - 9, 15, 18, 7);
    maler.end();
    return bild;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/profilbilder");
    QDir().mkpath(ordner);
    for (int i = 0; i < 9; ++i) {
        // The first picture is one pixel narrower than the others.
        const QImage bild = zeichnen(Bilder[i], i == 0 ? 34 : 35, 41);
        if (!bild.save(ordner + QStringLiteral("/bild%1.bmp").arg(i), "BMP")) return 1;
    }
    return 0;
}
