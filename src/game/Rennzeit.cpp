#include "game/Rennzeit.h"

#include "base/Bytefeld.h"
#include "base/Zahltext.h"

#include <algorithm>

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
    const qint64 t = hundertstel;
    // The smallest count that reads as t or more: it reads as t whenever any count does, as
    // counts step by 1.5625 hundredths and no two read alike.
    const qint64 genau = (t * 16 + 24) / 25;
    if (genau <= GroessterZaehler && hundertstelAusZaehler(qint32(genau)) == hundertstel)
        return qint32(genau);
    // No count reads as t: its neighbours read as t - 1 and t + 1, so the count nearest to
    // the time itself decides; 16t/25 never lies halfway between two counts.
    return qint32(std::min<qint64>((t * 16 + 12) / 25, GroessterZaehler));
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
    // A time that shows what was read keeps its four bytes: the count may lie off the
    // writer's grid or beyond 59:59.99, and its fourth byte may be set.
    const qint32 gelesen = Rennzeit::hundertstelAusZaehler(Rennzeit::zaehlerLesen(p));
    if (m == gelesen / 6000 && s == gelesen % 6000 / 100 && h == gelesen % 100) return;
    const qint64 t = qint64(m) * 6000 + qint64(s) * 100 + h;
    const qint32 zaehler = t < 0 ? 0 : Rennzeit::zaehlerAusHundertstel(qint32(t));
    // The count stays below 2^24, so the fourth byte is written as 0.
    Bytefeld::schreiben<quint32>(p, quint32(zaehler));
}
