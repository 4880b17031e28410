/*
 * Reads and writes the information fields of a replay at their offsets in the image. pruefen() has
 * to accept the image before the readers are used. The box writers take the text as typed, bring
 * it into a form the field can hold and return the text for the box. Race times exist in two
 * tables: zeit() reads the first, and zeitenSchreiben() writes both.
 */
#include "replay/Replaylayout.h"

#include "base/Bytefeld.h"
#include "base/Daten.h"
#include "base/Meldungstexte.h"
#include "base/Textfeld.h"
#include "base/Zahltext.h"
#include "game/Streckenliste.h"

#include <algorithm>

namespace Replaylayout {
namespace {

constexpr qint32 GroessterTuningwert = 65535;
constexpr quint8 UngueltigeRunden = 1;
constexpr quint8 GroessteRunden = 255;

// A file too short for every field is refused and never filled, so a reader only meets fields
// inside it.
int wort(qint64 offset, const Daten::Bild& bild)
{
    return Bytefeld::lesen<quint16>(offset, bild).value_or(0);
}

// The box then shows what the field holds: the cut text, "?" for what the code page lacks.
QString textSchreiben(qint64 offset, const QString& eingabe, int hoechstens)
{
    const QString gespeichert = Textfeld::speicherbar(eingabe, hoechstens);
    Textfeld::schreiben(offset, gespeichert, Textfeld::Abschluss::EineNull);
    return gespeichert;
}

} // namespace

Ergebnis<> pruefen(const Daten::Bild& bild)
{
    if (bild.inDatei(0, Mindestlaenge)) return {};
    return Fehlschlag(Meldung::nichtKorrekt());
}

QString grund(const Daten::Bild& bild)
{
    return Meldung::zuKurz(bild.laenge, Mindestlaenge);
}

qint64 ersteZeit(int k)
{
    // Times lie 4 bytes apart and positions count from 1, so position 8 is 28 bytes behind the
    // first.
    return ErsteZeitenOffset + 4 * (k - 1);
}

qint64 zweiteZeit(int k)
{
    return ZweiteZeitenOffset + 4 * (k - 1);
}

qint64 halter(int k)
{
    // Holders repeat every 32 bytes, as the cars do in rekordauto(): position 3 lies 64 bytes
    // behind the first.
    return HalterOffset + 32 * (k - 1);
}

qint64 rekordauto(int k)
{
    return RekordautoOffset + 32 * (k - 1);
}

QString fahrer(const Daten::Bild& bild)
{
    return Textfeld::lesen(FahrerOffset, FahrerLesen, bild);
}

QString autoname(const Daten::Bild& bild)
{
    return Textfeld::lesen(AutoOffset, AutoLesen, bild);
}

int runden(const Daten::Bild& bild)
{
    return wort(RundenOffset, bild);
}

std::optional<int> strecke(const Daten::Bild& bild)
{
    // The track is stored as an identifier, not as a number. One that no listed track carries
    // gives no position.
    const QString kennung = Textfeld::lesen(StreckeOffset, StreckeLesen, bild);
    for (const Strecke& s : Streckenliste())
        if (s.rplKennung == kennung) return s.rplPosition;
    return std::nullopt;
}

Richtung richtung(const Daten::Bild& bild)
{
    // Only the first byte decides: 0 is forwards, 1 is backwards, and a value such as 7 is
    // neither.
    switch (Bytefeld::lesen<quint8>(RichtungOffset, bild).value_or(0)) {
    case 0:
        return Richtung::Vorwaerts;
    case 1:
        return Richtung::Rueckwaerts;
    default:
        return Richtung::Keine;
    }
}

int tuning(int i, const Daten::Bild& bild)
{
    return wort(TuningOffsets.at(i), bild);
}

QString halterName(int k, const Daten::Bild& bild)
{
    return Textfeld::lesen(halter(k), HalterLesen, bild);
}

QString rekordautoName(int k, const Daten::Bild& bild)
{
    return Textfeld::lesen(rekordauto(k), RekordautoLesen, bild);
}

Zeittexte zeit(int k)
{
    return Zeit_lesen(ersteZeit(k));
}

QString fahrerSchreiben(const QString& eingabe)
{
    return textSchreiben(FahrerOffset, eingabe, FahrerHoechstens);
}

QString autonameSchreiben(const QString& eingabe)
{
    return textSchreiben(AutoOffset, eingabe, AutoHoechstens);
}

QString rekordautoSchreiben(int k, const QString& eingabe)
{
    return textSchreiben(rekordauto(k), eingabe, RekordautoHoechstens);
}

QString halterSchreiben(int k, const QString& eingabe)
{
    return textSchreiben(halter(k), eingabe, HalterHoechstens);
}

// Only byte 8 is written: byte 9 keeps its value.
QString rundenSchreiben(const QString& eingabe)
{
    const auto wert = Zahltext::ganzzahl(eingabe);
    // The range is checked before the cast, which would otherwise turn 300 into 44. "0" and "255"
    // are stored as they are; "300", "-3" and text that is no number become 1.
    const quint8 anzahl =
        wert && *wert >= 0 && *wert <= GroessteRunden ? quint8(*wert) : UngueltigeRunden;
    Bytefeld::schreiben<quint8>(RundenOffset, anzahl);
    return QString::number(anzahl);
}

void streckeSchreiben(std::optional<int> position)
{
    // Stands when no track has the given position, so the field still receives a listed
    // identifier.
    QString kennung = Streckenliste().front().rplKennung;
    for (const Strecke& s : Streckenliste())
        if (s.rplPosition == position) kennung = s.rplKennung;
    // The identifier padded with zeros to its ten bytes, and one terminating zero behind them.
    Textfeld::schreiben(StreckeOffset, kennung, Textfeld::Abschluss::Aufgefuellt,
                        StreckeBreite + 1);
}

void richtungSchreiben(bool rueckwaerts)
{
    // Writes all four bytes, although richtung() looks at the first one only.
    Bytefeld::schreiben<quint32>(RichtungOffset, rueckwaerts ? 1 : 0);
}

QString tuningSchreiben(int i, const QString& eingabe)
{
    // Text that is no number counts as 0. The upper limit is what 16 bits can hold: 70000 becomes
    // 65535, where the bare cast would give 4464.
    const qint32 wert = std::min(Zahltext::ganzzahl(eingabe).value_or(0), GroessterTuningwert);
    Bytefeld::schreiben<quint16>(TuningOffsets.at(i), quint16(std::max(wert, 0)));
    return QString::number(wert);
}

Zeiteingaben zeitenSchreiben(Zeiteingaben zeiten)
{
    // Both tables get the same times, the second table first. The parameter is a copy and t refers
    // into it, so the returned entries are the ones passed to Zeit_schreiben(). Entries without a
    // time are skipped in both tables and come back empty, which tells the caller that nothing was
    // written.
    for (const auto offset : {zweiteZeit, ersteZeit}) {
        for (int k = 1; k <= Positionen; ++k) {
            std::optional<Zeittexte>& t = zeiten[k - 1];
            if (t) Zeit_schreiben(t->minuten, t->sekunden, t->hundertstel, offset(k));
        }
    }
    return zeiten;
}

} // namespace Replaylayout
