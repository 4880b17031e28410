#include "Vertrag.h"

#include "records/Rekord.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"

#include <QLineEdit>
#include <QScrollBar>

using namespace Rekordlayout;

namespace {

// Fifteen blocks of noise without a zero byte: names and cars fill their whole fields, and
// counts lie on both sides of 59:59.99.
QByteArray trkDatei()
{
    QByteArray bytes(8 + 15 * 1192, '\0');
    quint32 zustand = 12345;
    for (char& b : bytes) {
        zustand = zustand * 1103515245 + 12345;
        b = char(1 + (zustand >> 16) % 255);
    }
    return bytes;
}

// A stored page converts every time within 59:59.99 to hundredths and back, fourth byte 0;
// a count beyond it stays as it was.
void seiteGespeichert(QByteArray& bytes, int strecke)
{
    for (int zeile = 1; zeile <= Zeilen; ++zeile) {
        const qint64 p = zeitOffset(strecke, zeile);
        const qint32 zaehler =
            quint8(bytes[p]) | quint8(bytes[p + 1]) << 8 | quint8(bytes[p + 2]) << 16;
        if (zaehler > Rennzeit::GroessterZaehler) continue;
        const qint32 neu =
            Rennzeit::zaehlerAusHundertstel(Rennzeit::hundertstelAusZaehler(zaehler));
        bytes[p] = char(neu);
        bytes[p + 1] = char(neu >> 8);
        bytes[p + 2] = char(neu >> 16);
        bytes[p + 3] = 0;
    }
}

void trkBearbeiten(QWidget* fenster)
{
    auto* rekord = qobject_cast<Rekord*>(fenster);
    rekord->namenBox(1)->setText(QStringLiteral("Neu"));
    rekord->autoBox(2)->setText(QString(30, QLatin1Char('c')));
    const auto zeit = rekord->zeitBoxen(3);
    zeit[0]->setText(QStringLiteral("1"));
    zeit[1]->setText(QStringLiteral("23"));
    zeit[2]->setText(QStringLiteral("45"));
    rekord->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(2);
    rekord->namenBox(8)->clear();
}

QByteArray trkBearbeitet(const QByteArray& vorher)
{
    QByteArray bytes = vorher;
    seiteGespeichert(bytes, 1);
    seiteGespeichert(bytes, 2);
    bytes.replace(namenOffset(1, 1), 4, QByteArray("Neu\0", 4));
    bytes.replace(autoOffset(1, 2), 20, QByteArray(19, 'c') + QByteArray(1, '\0'));
    bytes.replace(zeitOffset(1, 3), 4, QByteArray("\xDD\x14\x00\x00", 4));
    bytes[namenOffset(2, 8)] = '\0';
    return bytes;
}

QByteArray trkUnbearbeitet(const QByteArray& vorher)
{
    QByteArray bytes = vorher;
    seiteGespeichert(bytes, 1);
    return bytes;
}

} // namespace

QList<Vertragsfall> vertragsfaelleTrk()
{
    return {
        {QStringLiteral("trk bearbeitet"), QStringLiteral("brevanto.trk"), trkDatei, trkBearbeiten,
         trkBearbeitet},
        {QStringLiteral("trk unbearbeitet"), QStringLiteral("brevanto.trk"), trkDatei, nullptr,
         trkUnbearbeitet},
    };
}
