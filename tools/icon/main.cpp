// Draws the program's icon: a chequered flag over a red bar on a dark blue tile.
// Writes resources/icon.png, the desktop's icon sizes under packaging/icons/ and the Windows
// icons (the program's and the file types' page with the flag) under packaging/windows/, below
// the folder given as argument (the current one without); the same pictures every run.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QtEndian>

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

// A transparent square of `groesse` pixels, drawn on in the units of the raster.
template <typename Malen> QImage leinwand(int groesse, Malen malen)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(double(groesse) / raster, double(groesse) / raster);
    malen(maler);
    return bild;
}

QImage bild(int groesse)
{
    return leinwand(groesse, zeichnen);
}

void seiteZeichnen(QPainter& maler)
{
    QPainterPath seite;
    seite.moveTo(10, 2);
    seite.lineTo(42, 2);
    seite.lineTo(54, 14);
    seite.lineTo(54, 62);
    seite.lineTo(10, 62);
    seite.closeSubpath();
    maler.fillPath(seite, Qt::white);
    maler.setPen(QPen(QColor(90, 90, 90), 2));
    maler.drawPath(seite);
    maler.drawPolyline(QPolygonF({QPointF(42, 2), QPointF(42, 14), QPointF(54, 14)}));
    maler.translate(14, 20);
    maler.scale(36.0 / raster, 36.0 / raster);
    zeichnen(maler);
}

// A document page with a folded corner and the program's tile on it, for the file types.
QImage seitenbild(int groesse)
{
    return leinwand(groesse, seiteZeichnen);
}

bool speichern(const QImage& bild, const QString& pfad)
{
    if (QDir().mkpath(QFileInfo(pfad).absolutePath()) && bild.save(pfad)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
    return false;
}

// An .ico of PNG entries, one per size, as Windows reads them since Vista.
bool icoSpeichern(QImage (*maler)(int), const QString& pfad)
{
    QList<QByteArray> eintraege;
    for (const int groesse : desktopGroessen) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        maler(groesse).save(&puffer, "PNG");
        eintraege.append(png);
    }
    QByteArray ico(6 + 16 * eintraege.size(), '\0');
    auto wort = [&ico](int stelle, quint16 wert) { qToLittleEndian(wert, ico.data() + stelle); };
    auto dwort = [&ico](int stelle, quint32 wert) { qToLittleEndian(wert, ico.data() + stelle); };
    wort(2, 1);
    wort(4, quint16(eintraege.size()));
    quint32 lage = quint32(ico.size());
    for (int i = 0; i < eintraege.size(); ++i) {
        const int groesse = desktopGroessen[i];
        const int kopf = 6 + 16 * i;
        ico[kopf] = char(groesse == 256 ? 0 : groesse); // 0 means 256
        ico[kopf + 1] = char(groesse == 256 ? 0 : groesse);
        wort(kopf + 4, 1);
        wort(kopf + 6, 32);
        dwort(kopf + 8, quint32(eintraege[i].size()));
        dwort(kopf + 12, lage);
        lage += quint32(eintraege[i].size());
    }
    for (const QByteArray& png : eintraege)
        ico += png;
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(ico) == ico.size() && datei.commit())
        return true;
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
    gut = icoSpeichern(bild,
                       wurzel.filePath(QStringLiteral("packaging/windows/brevanto-editor.ico"))) &&
          gut;
    gut = icoSpeichern(seitenbild,
                       wurzel.filePath(QStringLiteral("packaging/windows/brevanto-datei.ico"))) &&
          gut;
    return gut ? 0 : 1;
}
