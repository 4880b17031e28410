/*
 * Turns a track number and a position into byte offsets in the image, and reads or writes the
 * name, car and time stored there. The offset functions share one base, so the length check and
 * the readers agree on the layout. The readers add no length check of their own, so pruefen() has
 * to accept the image first.
 */
#include "records/Rekordlayout.h"

#include "base/Daten.h"
#include "base/Meldungstexte.h"
#include "base/Textfeld.h"
#include "game/Streckenliste.h"

namespace Rekordlayout {
namespace {

constexpr qint64 ErsteZeile = 424;
constexpr qint64 Zeilenlaenge = 76;
constexpr qint64 AutoFeld = 20;
constexpr qint64 ZeitFeld = 72;

qint64 zeilenOffset(int strecke, int zeile)
{
    // Positions count from 1: position 3 starts 424 + 76 * 2 = 576 bytes into its track's block.
    return trkBlockOffset(strecke) + ErsteZeile + Zeilenlaenge * (zeile - 1);
}

} // namespace

qint64 namenOffset(int strecke, int zeile)
{
    return zeilenOffset(strecke, zeile);
}

qint64 autoOffset(int strecke, int zeile)
{
    return zeilenOffset(strecke, zeile) + AutoFeld;
}

qint64 zeitOffset(int strecke, int zeile)
{
    return zeilenOffset(strecke, zeile) + ZeitFeld;
}

qint64 mindestlaenge()
{
    // End of the last field, 424 + 76 * 7 + 72 + 4 = 1032 bytes past the start of track 14's
    // block.
    return zeitOffset(Strecken, Zeilen) + ZeitBreite;
}

Ergebnis<> pruefen(const Daten::Bild& bild)
{
    if (bild.inDatei(0, mindestlaenge())) return {};
    return Fehlschlag(Meldung::nichtKorrekt());
}

QString grund(const Daten::Bild& bild)
{
    return Meldung::zuKurz(bild.laenge, mindestlaenge());
}

EintragImBild eintragLesen(int strecke, int zeile, const Daten::Bild& bild)
{
    return {Textfeld::Rohtext<NamenBreite>::lesen(namenOffset(strecke, zeile), bild),
            Textfeld::Rohtext<AutoBreite>::lesen(autoOffset(strecke, zeile), bild),
            Rennzeit::zaehlerLesen(zeitOffset(strecke, zeile), bild)};
}

Seite seiteLesen(int strecke, const Daten::Bild& bild)
{
    Seite seite;
    for (int zeile = 1; zeile <= Zeilen; ++zeile) {
        const EintragImBild e = eintragLesen(strecke, zeile, bild);
        seite[zeile - 1] = {e.name.text(), e.autoname.text(), Rennzeit::texte(e.zaehler)};
    }
    return seite;
}

std::optional<QString> textSpeichern(const std::optional<QString>& text, qint64 offset)
{
    if (!text) return std::nullopt;
    // Of a name with 25 characters the first 19 are kept, which leaves room for the zero byte in
    // the 20-byte field.
    const QString gekuerzt = Textfeld::kuerzen(*text, GroessteLaenge);
    Textfeld::schreiben(offset, gekuerzt, Textfeld::Abschluss::EineNull);
    return gekuerzt;
}

void zeitSpeichern(std::optional<Zeittexte> zeit, qint64 offset)
{
    // Only a time the user edited is written: its fourth byte goes to 0 when its count changes.
    if (!zeit) return;
    Zeit_schreiben(zeit->minuten, zeit->sekunden, zeit->hundertstel, offset);
}

} // namespace Rekordlayout
