#include "game/Rennzeit.h"

#include "base/Daten.h"
#include "base/Zahltext.h"

#include <cmath>

using Daten::Puffer;

namespace Rennzeit {

qint32 zaehlerLesen(qint64 p)
{
    if (!Daten::imBild(p, 3)) return 0;
    return qint32(Puffer[p]) | qint32(Puffer[p + 1]) << 8 | qint32(Puffer[p + 2]) << 16;
}

qint32 hundertstelAusZaehler(qint32 zaehler)
{
    return std::min(qint32(qint64(zaehler) * 25 / 16), GroessteAnzeige);
}

qint32 zaehlerAusHundertstel(qint32 hundertstel)
{
    if (hundertstel < 0) return 0;
    return qint32(std::lround(hundertstel * 0.64));
}

} // namespace Rennzeit

namespace {

QString zweistellig(qint32 wert)
{
    return QString::number(wert).rightJustified(2, QLatin1Char('0'));
}

// One box: its whole number, or 0 with the box set to "00" when unreadable or `grenze` or more.
qint32 teilLesen(QString& text, qint32 grenze)
{
    const auto wert = Zahltext::ganzzahl(text);
    if (!wert || *wert >= grenze) {
        text = QStringLiteral("00");
        return 0;
    }
    return *wert;
}

} // namespace

Zeittexte Rennzeit::texte(qint32 zaehler)
{
    const qint32 t = hundertstelAusZaehler(zaehler);
    return {QString::number(t / 6000), zweistellig(t % 6000 / 100), zweistellig(t % 100)};
}

Zeittexte Zeit_lesen(qint64 p)
{
    return Rennzeit::texte(Rennzeit::zaehlerLesen(p));
}

void Zeit_schreiben(QString& minuten, QString& sekunden, QString& hundertstel, qint64 p)
{
    const qint32 m = teilLesen(minuten, 60);
    const qint32 s = teilLesen(sekunden, 60);
    const qint32 h = teilLesen(hundertstel, 100);
    // Negative parts have no lower bound; 64 bits hold any sum of them.
    const qint64 t = qint64(m) * 6000 + qint64(s) * 100 + h;
    const qint32 zaehler = t < 0 ? 0 : Rennzeit::zaehlerAusHundertstel(qint32(t));
    if (!Daten::imBild(p, 4)) return;
    Puffer[p] = quint8(zaehler);
    Puffer[p + 1] = quint8(zaehler >> 8);
    Puffer[p + 2] = quint8(zaehler >> 16);
    Puffer[p + 3] = 0;
}
