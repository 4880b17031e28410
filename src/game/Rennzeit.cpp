#include "game/Rennzeit.h"

#include "base/Bytefeld.h"
#include "base/Zahltext.h"

#include <cmath>

namespace Rennzeit {

qint32 zaehlerLesen(qint64 p, const Daten::Bild& bild)
{
    return qint32(Bytefeld::lesen24(p, bild).value_or(0));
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
    // The count stays below 2^24, so the fourth byte is written as 0.
    Bytefeld::schreiben<quint32>(p, quint32(zaehler));
}
