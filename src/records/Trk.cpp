/*
 * Connects the records kind to the frame through one description of its fields. A key such as
 * tracks[].records[].holder gets a function that reads its value from a TrkSatz and, for the five
 * editable fields, one that types a new value into the records window. TrkAuszug() fills the
 * TrkSatz for all tracks, and TrkNeuesFenster() hands the same description to a new window.
 * Nothing here writes to the image itself: a change goes into a box, and the window stores it.
 * Indexes in Stellen count from 0, while the layout functions and the window count from 1.
 */
#include "records/Trk.h"

#include "base/Felder.h"
#include "game/Rekordworte.h"
#include "game/Streckenliste.h"
#include "records/Rekord.h"

#include <QLineEdit>

using namespace Rekordlayout;

namespace {

// The Edit menu's names of steps in these fields (Verlauf::schrittname of each key), for the
// translation.
[[maybe_unused]] constexpr const char* Schrittnamen[] = {
    QT_TRANSLATE_NOOP("Verlauf", "Car"),        QT_TRANSLATE_NOOP("Verlauf", "Holder"),
    QT_TRANSLATE_NOOP("Verlauf", "Hundredths"), QT_TRANSLATE_NOOP("Verlauf", "Minutes"),
    QT_TRANSLATE_NOOP("Verlauf", "Name"),       QT_TRANSLATE_NOOP("Verlauf", "Number"),
    QT_TRANSLATE_NOOP("Verlauf", "Position"),   QT_TRANSLATE_NOOP("Verlauf", "Records"),
    QT_TRANSLATE_NOOP("Verlauf", "Seconds"),    QT_TRANSLATE_NOOP("Verlauf", "Tracks")};

// The track index comes first and the position index second: {2, 4} is the fifth position of the
// third track. Neither is checked against the arrays, so they must stay within 0..13 and 0..7.
const EintragImBild& eintrag(const TrkSatz& satz, const Felder::Stellen& stellen)
{
    return satz.strecken[stellen[0]][stellen[1]];
}

// Converts the stored count on each call and returns all three parts, of which the readers of
// minutes, seconds and hundredths each pick one. The parts therefore come from the same conversion
// and fit together.
Zeittexte zeit(const TrkSatz& satz, const Felder::Stellen& stellen)
{
    return Rennzeit::texte(eintrag(satz, stellen).zaehler);
}

// Box `feld` (0 holder, 1 car, 2 to 4 the time) of the entry, after paging to its track as the
// scroll bar does, which stores the page left.
template <int Feld> Ergebnis<> tippen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* rekord = qobject_cast<Rekord*>(&fenster);
    // A window of another class has no such box; eintippen() gets a null pointer instead, and its
    // result is passed on.
    if (!rekord) return Felder::eintippen(nullptr, a.wert);
    // Paging has to come before the typing: the window has one set of eight rows for all 14
    // tracks, so without it the value would land in whichever track is shown. For the indexes {2,
    // 4} this pages to track 3 and then uses row 5.
    rekord->streckeZeigen(a.stellen[0] + 1);
    const int zeile = a.stellen[1] + 1;
    // Decided at compile time, so each instance holds a single call. For the time, Feld 2, 3 and 4
    // become the indexes 0, 1 and 2 of zeitBoxen(), which must stay in the order minutes, seconds,
    // hundredths.
    if constexpr (Feld == 0)
        return Felder::eintippen(rekord->namenBox(zeile), a.wert);
    else if constexpr (Feld == 1)
        return Felder::eintippen(rekord->autoBox(zeile), a.wert);
    else
        return Felder::eintippen(rekord->zeitBoxen(zeile)[Feld - 2], a.wert);
}

// Lists the byte ranges of the image that hold fields, three for each of the 14 * 8 = 112 entries,
// so 336 in all. The offsets come from the same functions the readers use, so a change of the
// layout reaches both.
Bildteile teile()
{
    Bildteile teile;
    for (int strecke = 1; strecke <= Strecken; ++strecke)
        for (int zeile = 1; zeile <= Zeilen; ++zeile) {
            teile.text(namenOffset(strecke, zeile), NamenBreite);
            teile.text(autoOffset(strecke, zeile), AutoBreite);
            // The time is a stored count, so its four bytes are entered as a plain field and not
            // as text.
            teile.feld(zeitOffset(strecke, zeile), ZeitBreite);
        }
    return teile;
}

// Builds the description on the first call and returns the same object from then on, so the
// pointers and references handed out stay valid. Track number, track name and position have no
// setzen: they follow from the indexes or the track list and can only be read. The scroll bar
// holds no field value and is therefore listed under steuerelemente.
const Felder::Beschreibung& felder()
{
    using Felder::Stellen;
    using Felder::Typ;
    static const Felder::Beschreibung
        beschreibung{
            .art = QStringLiteral("trk"),
            .listen = {{.muster = QStringLiteral("tracks[]"),
                        .anzahl = Felder::immer(Strecken),
                        .laenge = Strecken},
                       {.muster = QStringLiteral("tracks[].records[]"),
                        .anzahl = Felder::immer(Zeilen),
                        .laenge = Zeilen}},
            .steuerelemente =
                {
                    {.worte = QStringLiteral(QT_TRANSLATE_NOOP(
                         "Felder", "Pages to the previous or next track, keeping the records "
                                   "of the track left")),
                     .anzeige = {.boxen = {QStringLiteral("HScroll1")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Previous or next track"))}},
                },
            .felder =
                {
                    {.muster = QStringLiteral("tracks[].number"),
                     .lesen = Felder::aus<TrkSatz>(
                         [](const TrkSatz&, const Stellen& s) { return s[0] + 1; }),
                     .worte = Felder::mitZahl(
                         QT_TRANSLATE_NOOP("Felder", "Number of the track, 1 to %1"), Strecken)},
                    {.muster = QStringLiteral("tracks[].name"),
                     .lesen = Felder::aus<TrkSatz>([](const TrkSatz&, const Stellen& s) {
                         // The name comes from the program's track list, not from the file. Index
                         // 0 has to be track 1 and so on, in the order of the file's blocks, or
                         // records would appear under the wrong name.
                         return Streckenliste()[s[0]].name;
                     }),
                     .worte = QStringLiteral(
                         QT_TRANSLATE_NOOP("Felder", "Name of the track whose records are shown")),
                     .anzeige = {.boxen = {QStringLiteral("Text1")},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Track"))}},
                    {.muster = QStringLiteral("tracks[].records[].position"),
                     .lesen = Felder::aus<TrkSatz>(
                         [](const TrkSatz&, const Stellen& s) { return s[1] + 1; }),
                     .worte = Rekordworte::platz(Zeilen)},
                    {.muster = QStringLiteral("tracks[].records[].holder"),
                     .typ = Typ::Text,
                     .lesen = Felder::aus<TrkSatz>([](const TrkSatz& satz, const Stellen& s) {
                         // The limit GroessteLaenge given below is the one textSpeichern() cuts
                         // to, so the description and the writer agree on the longest text.
                         return eintrag(satz, s).name.text();
                     }),
                     .setzen = tippen<0>,
                     .hoechstens = GroessteLaenge,
                     .worte = Rekordworte::halter(GroessteLaenge),
                     .anzeige = {.boxen = Felder::nummeriert("Text", 2, Zeilen),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: holder"))}},
                    {.muster = QStringLiteral("tracks[].records[].car"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<TrkSatz>(
                             [](const TrkSatz& satz, const Stellen& s) {
                                 return eintrag(satz, s).autoname.text();
                             }),
                     .setzen = tippen<1>,
                     .hoechstens = GroessteLaenge,
                     .worte =
                         Rekordworte::autoname(GroessteLaenge),
                     .anzeige = {.boxen = Felder::nummeriert("Text", 10, Zeilen),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: car"))}},
                    {.muster = QStringLiteral("tracks[].records[].minutes"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<TrkSatz>(
                             [](const TrkSatz& satz, const Stellen& s) {
                                 // The time parts are read as the texts of their boxes, not as
                                 // numbers, which is also the form tippen() types.
                                 return zeit(satz, s).minuten;
                             }),
                     .setzen = tippen<2>,
                     .worte =
                         Rekordworte::minuten(),
                     .anzeige = {.boxen = Felder::nummeriert("Text", 18, Zeilen, 3),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: minutes"))}},
                    {.muster = QStringLiteral("tracks[].records[].seconds"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<TrkSatz>(
                             [](const TrkSatz& satz, const Stellen& s) {
                                 return zeit(satz, s).sekunden;
                             }),
                     .setzen = tippen<3>,
                     .worte =
                         Rekordworte::sekunden(),
                     .anzeige = {.boxen = Felder::nummeriert("Text", 19, Zeilen, 3),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: seconds"))}},
                    {.muster = QStringLiteral("tracks[].records[].hundredths"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<TrkSatz>(
                             [](const TrkSatz& satz, const Stellen& s) {
                                 return zeit(satz, s).hundertstel;
                             }),
                     .setzen = tippen<4>,
                     .worte =
                         Rekordworte::hundertstel(),
                     .anzeige = {.boxen = Felder::nummeriert("Text", 20, Zeilen, 3),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: hundredths"))}},
                },
            .teile = teile};
    return beschreibung;
}

} // namespace

// The caller owns the window. It receives the description before it is handed out.
std::unique_ptr<Editorfenster> TrkNeuesFenster()
{
    auto fenster = std::make_unique<Rekord>();
    Felder::beschriften(*fenster, felder());
    return fenster;
}

Auszug TrkAuszug()
{
    // The length is checked before any entry is read, because the loop below goes as far as the
    // last field of track 14. A refusal carries the message from pruefen() in place of the fields.
    if (const Ergebnis<> geprueft = pruefen(); !geprueft)
        return Auszug::abgelehnt(geprueft.error());
    return Auszug::aus<TrkSatz>(felder(), [](TrkSatz& satz) {
        // The layout counts from 1 and the arrays from 0: track 14, position 8 goes to
        // strecken[13][7].
        for (int strecke = 1; strecke <= Strecken; ++strecke)
            for (int zeile = 1; zeile <= Zeilen; ++zeile)
                satz.strecken[strecke - 1][zeile - 1] = eintragLesen(strecke, zeile);
    });
}

const Felder::Beschreibung& TrkBeschreibung()
{
    return felder();
}
