#include "replay/Replaylayout.h"

#include "base/Daten.h"
#include "base/Textfeld.h"
#include "base/Zahltext.h"
#include "game/Streckenliste.h"

#include <algorithm>

using Daten::Puffer;

namespace Replaylayout {
namespace {

constexpr qint32 GroessterTuningwert = 65535;

// Behind the file's end the image holds what an earlier, longer file left there; a field there
// reads as zero bytes, so the window never shows another file's values as this one's.
int byte(qint64 offset)
{
    return Daten::inDatei(offset, 1) ? Puffer[offset] : 0;
}

int wort(qint64 offset)
{
    return byte(offset) | byte(offset + 1) << 8;
}

qint32 zaehler(qint64 p)
{
    return byte(p) | byte(p + 1) << 8 | byte(p + 2) << 16;
}

void wortSchreiben(qint64 offset, quint16 wert)
{
    if (!Daten::imBild(offset, 2)) return;
    Puffer[offset] = quint8(wert);
    Puffer[offset + 1] = quint8(wert >> 8);
}

// Four bytes, least significant first; the values stored this way never reach the fourth.
void vierBytesSchreiben(qint64 p, qint32 wert)
{
    if (!Daten::imBild(p, 4)) return;
    Puffer[p] = quint8(wert);
    Puffer[p + 1] = quint8(wert >> 8);
    Puffer[p + 2] = quint8(wert >> 16);
    Puffer[p + 3] = 0;
}

QString text(qint64 offset, int breite)
{
    const qint64 dateiende =
        std::clamp<qint64>(qint64(Daten::Dateilaenge) + 1, 0, Daten::PufferGroesse);
    return Textfeld::lesen(Puffer, dateiende, offset, breite);
}

// The box then shows what the field holds: the cut text, "?" for what the code page lacks.
QString textSchreiben(qint64 offset, const QString& eingabe, int hoechstens)
{
    const QByteArray bytes = Textfeld::kodieren(schneiden(eingabe, hoechstens));
    const QString gespeichert = Textfeld::dekodieren(bytes);
    Textfeld::schreiben(offset, gespeichert, Textfeld::Abschluss::EineNull);
    return gespeichert;
}

bool gleich(const Zeittexte& a, const Zeittexte& b)
{
    return a.minuten == b.minuten && a.sekunden == b.sekunden && a.hundertstel == b.hundertstel;
}

} // namespace

qint64 ersteZeit(int k)
{
    return ErsteZeitenOffset + 4 * (k - 1);
}

qint64 zweiteZeit(int k)
{
    return ZweiteZeitenOffset + 4 * (k - 1);
}

qint64 halter(int k)
{
    return HalterOffset + 32 * (k - 1);
}

qint64 rekordauto(int k)
{
    return RekordautoOffset + 32 * (k - 1);
}

QString schneiden(const QString& text, int zeichen)
{
    qsizetype ende = 0;
    for (int n = 0; n < zeichen && ende < text.size(); ++n) {
        const bool paar = text.at(ende).isHighSurrogate() && ende + 1 < text.size() &&
                          text.at(ende + 1).isLowSurrogate();
        ende += paar ? 2 : 1;
    }
    return text.left(ende);
}

QString fahrer()
{
    return text(FahrerOffset, FahrerLesen);
}

QString autoname()
{
    return text(AutoOffset, AutoLesen);
}

int runden()
{
    return wort(RundenOffset);
}

int strecke()
{
    const QString kennung = text(StreckeOffset, StreckeLesen);
    for (const Strecke& s : Streckenliste())
        if (s.rplKennung == kennung) return s.rplPosition;
    return -1;
}

Richtung richtung()
{
    switch (byte(RichtungOffset)) {
    case 0:
        return Richtung::Vorwaerts;
    case 1:
        return Richtung::Rueckwaerts;
    default:
        return Richtung::Keine;
    }
}

int tuning(int i)
{
    return wort(TuningOffsets.at(i));
}

QString halterName(int k)
{
    return text(halter(k), HalterLesen);
}

QString rekordautoName(int k)
{
    return text(rekordauto(k), RekordautoLesen);
}

Zeittexte zeit(int k)
{
    const qint64 p = ersteZeit(k);
    if (Daten::inDatei(p, 3)) return Zeit_lesen(p);
    return Rennzeit::texte(zaehler(p));
}

QString fahrerSchreiben(const QString& eingabe)
{
    return textSchreiben(FahrerOffset, eingabe, FahrerHoechstens);
}

// The car name and the record cars are read with other lengths than they are written, so
// writing what the box shows would change a stored name nobody touched: such a box keeps its
// bytes as they are.
QString autonameSchreiben(const QString& eingabe)
{
    if (eingabe == autoname()) return eingabe;
    return textSchreiben(AutoOffset, eingabe, AutoHoechstens);
}

QString rekordautoSchreiben(int k, const QString& eingabe)
{
    if (eingabe == rekordautoName(k)) return eingabe;
    return textSchreiben(rekordauto(k), eingabe, RekordautoHoechstens);
}

QString halterSchreiben(int k, const QString& eingabe)
{
    return textSchreiben(halter(k), eingabe, HalterHoechstens);
}

QString rundenSchreiben(const QString& eingabe)
{
    // Only byte 8 can be written; a stored count above 255 stays while its box is untouched.
    if (eingabe == QString::number(runden())) return eingabe;
    const auto wert = Zahltext::ganzzahl(eingabe);
    const int anzahl = wert && *wert >= 0 && *wert <= 255 ? *wert : 1;
    if (Daten::imBild(RundenOffset, 1)) Puffer[RundenOffset] = quint8(anzahl);
    return QString::number(anzahl);
}

void streckeSchreiben(int position)
{
    QString kennung = Streckenliste().front().rplKennung;
    for (const Strecke& s : Streckenliste())
        if (s.rplPosition == position) kennung = s.rplKennung;
    Textfeld::schreiben(StreckeOffset, kennung, Textfeld::Abschluss::Aufgefuellt, StreckeBreite);
    Puffer[StreckeOffset + StreckeBreite] = 0;
}

void richtungSchreiben(bool rueckwaerts)
{
    vierBytesSchreiben(RichtungOffset, rueckwaerts ? 1 : 0);
}

QString tuningSchreiben(int i, const QString& eingabe)
{
    const qint32 wert = std::min(Zahltext::ganzzahl(eingabe).value_or(0), GroessterTuningwert);
    wortSchreiben(TuningOffsets.at(i), quint16(std::max(wert, 0)));
    return QString::number(wert);
}

void zeitenSchreiben(std::array<Zeittexte, Positionen>& zeiten)
{
    // A count beyond what a time can show is kept while its boxes still show it as read.
    std::array<qint32, Positionen> behalten{};
    for (int k = 1; k <= Positionen; ++k) {
        const qint32 gespeichert = zaehler(ersteZeit(k));
        const bool unberuehrt = gleich(zeiten[k - 1], zeit(k));
        behalten[k - 1] = unberuehrt && gespeichert > Rennzeit::GroessterZaehler ? gespeichert : -1;
    }
    for (const auto offset : {zweiteZeit, ersteZeit}) {
        for (int k = 1; k <= Positionen; ++k) {
            Zeittexte& t = zeiten[k - 1];
            if (behalten[k - 1] >= 0)
                vierBytesSchreiben(offset(k), behalten[k - 1]);
            else
                Zeit_schreiben(t.minuten, t.sekunden, t.hundertstel, offset(k));
        }
    }
}

} // namespace Replaylayout
