/*
 * Describes the replay kind to the rest of the program: one table of field keys, each with its
 * reader and, where a control can change it, its setter and the boxes it shows in. Reading goes
 * from the image through Replaylayout into an RplSatz, and the table's lambdas take their values
 * from that record. Changes go through the window instead: a setter finds the control in the
 * Replay window and enters the value there, so nothing here stores into the image itself. The
 * window factory, the extract and RplBeschreibung() all use the same static table.
 */
#include "replay/Rpl.h"

#include "game/Rekordworte.h"
#include "game/Streckenliste.h"
#include "replay/Replay.h"
#include "replay/Replaylayout.h"

#include "base/Felder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace RL = Replaylayout;

namespace {

// The Edit menu's names of steps in these fields (Verlauf::schrittname of each key), for the
// translation.
[[maybe_unused]] constexpr const char* Schrittnamen[] = {
    QT_TRANSLATE_NOOP("Verlauf", "Car"),
    QT_TRANSLATE_NOOP("Verlauf", "Direction"),
    QT_TRANSLATE_NOOP("Verlauf", "Driver"),
    QT_TRANSLATE_NOOP("Verlauf", "Holder"),
    QT_TRANSLATE_NOOP("Verlauf", "Holds Road Back"),
    QT_TRANSLATE_NOOP("Verlauf", "Holds Road Front"),
    QT_TRANSLATE_NOOP("Verlauf", "Hundredths"),
    QT_TRANSLATE_NOOP("Verlauf", "Laps"),
    QT_TRANSLATE_NOOP("Verlauf", "Minutes"),
    QT_TRANSLATE_NOOP("Verlauf", "Position"),
    QT_TRANSLATE_NOOP("Verlauf", "Records"),
    QT_TRANSLATE_NOOP("Verlauf", "Seconds"),
    QT_TRANSLATE_NOOP("Verlauf", "Tire Pressure Back"),
    QT_TRANSLATE_NOOP("Verlauf", "Tire Pressure Front"),
    QT_TRANSLATE_NOOP("Verlauf", "Track")};

QJsonValue streckenname(int position)
{
    // The search goes by rplPosition, the track's place in the replay's list, and not by the index
    // in Streckenliste(). A position that no entry carries reads as JSON null, which cannot be
    // mistaken for a name.
    for (const Strecke& s : Streckenliste())
        if (s.rplPosition == position) return s.name;
    return QJsonValue::Null;
}

// Gives the words that richtungWaehlen() accepts, so a direction that was read can be entered
// again unchanged. Both functions and the auswahl of the "direction" row have to keep the same
// spelling.
QJsonValue richtungsname(RL::Richtung richtung)
{
    // There is no default label, so a compiler can warn when Richtung gains a value that has no
    // word here.
    switch (richtung) {
    case RL::Richtung::Vorwaerts:
        return QStringLiteral("forward");
    case RL::Richtung::Rueckwaerts:
        return QStringLiteral("rewind");
    // Keine has no word: it reads as null, and richtungWaehlen() has no button that would enter
    // it.
    case RL::Richtung::Keine:
        break;
    }
    return QJsonValue::Null;
}

// The choices of the "track" field, in the order of Streckenliste(). An entry with a negative
// rplPosition has no place in the replay's track list and is left out.
QStringList streckennamen()
{
    QStringList namen;
    for (const Strecke& s : Streckenliste())
        if (s.rplPosition >= 0) namen << s.name;
    return namen;
}

// Searches the children at every depth. The class has to fit as well as the objectName, so a
// control of another type under that name gives null.
template <class T> T* kind(Editorfenster& fenster, const char* name)
{
    return fenster.findChild<T*>(QLatin1String(name));
}

// Box `Feld` of the tuning or of a position of the record table.
template <int Feld> Ergebnis<> tuningTippen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    // A window that is no Replay casts to null, and eintippen() then gets null in place of a box.
    // Feld runs from 0 to 3 in the order of RL::TuningOffsets, so 2 is the front tire pressure.
    auto* replay = qobject_cast<Replay*>(&fenster);
    return Felder::eintippen(replay ? replay->tuningboxen()[Feld] : nullptr, a.wert);
}

// The column is a template argument, so each instance has the plain signature that setzen takes
// while holder, car and the three time parts share one body. The row comes from stellen[0], which
// counts from 0: a 2 there means the box of position 3. The index is used as it comes, so it has
// to be below RL::Positionen.
template <QLineEdit* Replay::Zeile::*Feld>
Ergebnis<> zeileTippen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* replay = qobject_cast<Replay*>(&fenster);
    return Felder::eintippen(replay ? replay->zeilen()[a.stellen[0]].*Feld : nullptr, a.wert);
}

// Selects by the whole text of an item, so a part of a track name finds nothing. The items of
// List1 therefore have to read exactly like the names streckennamen() offers.
Ergebnis<> streckeWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* liste = kind<QListWidget>(fenster, "List1");
    const auto treffer =
        liste ? liste->findItems(a.wert.toString(), Qt::MatchExactly) : QList<QListWidgetItem*>();
    // No match becomes row -1. The list is dereferenced only when there is a match, and a match
    // needs a list, so a missing List1 also ends in -1. Of several equal texts the first one
    // counts.
    return Felder::waehlen(liste, treffer.isEmpty() ? -1 : liste->row(treffer.first()), a.wert);
}

// The reverse of richtungsname(): "forward" belongs to Option1 and "rewind" to Option2. The
// comparison is exact, so "Forward" is neither.
Ergebnis<> richtungWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    const QString richtung = a.wert.toString();
    const char* knopf = richtung == QLatin1String("forward")  ? "Option1"
                        : richtung == QLatin1String("rewind") ? "Option2"
                                                              : nullptr;
    // The test keeps an unknown word from starting a search with a null name; druecken() gets a
    // null button and the refused value instead.
    return Felder::druecken(knopf ? kind<QAbstractButton>(fenster, knopf) : nullptr, a.wert);
}

// These names are arrays of their own because Felder::inBox takes them as template arguments,
// where a string literal is not allowed. The table's boxen use them too, so each name is spelled
// once.
constexpr char FahrerBox[] = "tName";
constexpr char AutoBox[] = "tAuto";
constexpr char RundenBox[] = "tRunden";

// The objectNames of box `spalte` (0 holder, 1 car, 2 to 4 the time) of every position, as
// Replay::zeilen() has them: the boxes of a row after the first are numbered backwards.
QStringList zeilenboxen(int spalte)
{
    QStringList namen;
    // Column 0 gives Text1, then Text10, Text15 and so on up to Text40; column 4 gives Text5, then
    // Text6, Text11 and so on up to Text36. The five columns together use Text1 to Text40 once
    // each, and the tuning boxes follow with Text41 to Text44.
    for (int k = 0; k < RL::Positionen; ++k)
        namen << QStringLiteral("Text%1").arg(k == 0 ? 1 + spalte : 5 * k + 5 - spalte);
    return namen;
}

// Works on the count kept in the record, unlike RL::zeit(), which takes a position from 1 to 8.
// The minutes, seconds and hundredths fields each call it, so the three parts come from the same
// count.
Zeittexte zeit(const RplSatz& satz, const Felder::Stellen& s)
{
    return Rennzeit::texte(satz.rekorde[s[0]].zaehler);
}

Bildteile teile()
{
    // Collects the byte ranges that the fields occupy, as offset and length. A field added to the
    // table needs its range here as well.
    Bildteile teile;
    teile.feld(RL::RundenOffset, 2);
    teile.feld(RL::RichtungOffset, 4);
    // The length is the 12 bytes that are read, not the StreckeBreite of 10.
    teile.feld(RL::StreckeOffset, RL::StreckeLesen);
    for (const qint64 offset : RL::TuningOffsets)
        teile.feld(offset, 2);
    // A text field holds what its reader reads or its writer stores, whichever is longer.
    teile.text(RL::FahrerOffset, std::max(RL::FahrerLesen, RL::FahrerHoechstens + 1));
    // Reading takes 15 bytes, but writing may need 31 characters and one byte more, so the range
    // is 32 bytes long. It runs from 4568 to 4599 and so ends exactly at RL::Mindestlaenge, 4600.
    teile.text(RL::AutoOffset, std::max(RL::AutoLesen, RL::AutoHoechstens + 1));
    // The offset functions of the layout count positions from 1, hence the loop from 1 to 8.
    for (int k = 1; k <= RL::Positionen; ++k) {
        // Both time tables are listed, although the record takes its time from the first one only:
        // RL::zeitenSchreiben() writes both.
        teile.feld(RL::ersteZeit(k), 4);
        teile.feld(RL::zweiteZeit(k), 4);
        // Here 8 bytes are read and up to 9 written, so 9 count. For the record's car below, both
        // lengths are 32.
        teile.text(RL::halter(k), std::max(RL::HalterLesen, RL::HalterHoechstens + 1));
        teile.text(RL::rekordauto(k), std::max(RL::RekordautoLesen, RL::RekordautoHoechstens + 1));
    }
    return teile;
}

// Each row ties a key to its reader and its control; the [] in a key stands for the index that
// arrives in stellen. A new field needs more than its row: a member in RplSatz, its read in
// RplAuszug() and its bytes in teile(). The row "records[].position" has no setzen because its
// value is only the index plus one.
const Felder::Beschreibung& felder()
{
    using Felder::Stellen;
    using Felder::Typ;
    using Z = Replay::Zeile;
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // track choices from streckennamen() are fixed at that moment too.
    static const Felder::Beschreibung
        beschreibung{
            .art = QStringLiteral("rpl"),
            .listen = {{.muster = QStringLiteral("records[]"),
                        .anzahl = Felder::immer(RL::Positionen),
                        .laenge = RL::Positionen}},
            .felder =
                {
                    {.muster = QStringLiteral("driver"),
                     .typ = Typ::Text,
                     .lesen = Felder::aus<RplSatz>(
                         [](const RplSatz& satz, const Stellen&) { return satz.fahrer; }),
                     .setzen = Felder::inBox<FahrerBox>,
                     .hoechstens = RL::FahrerHoechstens,
                     .worte = Felder::mitZahl(
                         QT_TRANSLATE_NOOP("Felder", "Name of the driver, at most %1 characters"),
                         RL::FahrerHoechstens),
                     .anzeige = {.boxen = {QLatin1String(FahrerBox)},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Name"))}},
                    {.muster = QStringLiteral("car"),
                     .typ = Typ::Text,
                     .lesen = Felder::aus<RplSatz>(
                         [](const RplSatz& satz, const Stellen&) { return satz.autoname; }),
                     .setzen = Felder::inBox<AutoBox>,
                     .hoechstens = RL::AutoHoechstens,
                     .worte = Felder::mitZahl(
                         QT_TRANSLATE_NOOP("Felder", "Car of the replay, at most %1 characters"),
                         RL::AutoHoechstens),
                     .anzeige = {.boxen = {QLatin1String(AutoBox)},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Car"))}},
                    {.muster = QStringLiteral("laps"),
                     .typ = Typ::Zahl,
                     .lesen = Felder::aus<RplSatz>(
                         [](const RplSatz& satz, const Stellen&) { return satz.runden; }),
                     .setzen = Felder::inBox<RundenBox>,
                     .worte =
                         QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Number of laps, 0 to 255")),
                     .anzeige = {.boxen = {QLatin1String(RundenBox)},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Laps"))}},
                    {.muster = QStringLiteral("track"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) {
                                 return streckenname(satz.strecke);
                             }),
                     .setzen = streckeWaehlen,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP("Felder", "Track the replay was driven on")),
                     .anzeige = {.boxen = {QStringLiteral("List1")},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Track"))},
                     .auswahl = streckennamen()},
                    {.muster = QStringLiteral("direction"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) {
                                 // The record keeps the enum, and the word is made only here, so
                                 // Keine comes out as null and not as one of the two directions.
                                 return richtungsname(satz.richtung);
                             }),
                     .setzen = richtungWaehlen,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP(
                                 "Felder",
                                 "Direction the track was driven in: forward or rewind")),
                     .anzeige = {.boxen = {QStringLiteral("Option1"), QStringLiteral("Option2")}},
                     .auswahl = {QStringLiteral("forward"), QStringLiteral("rewind")}},
                    {.muster = QStringLiteral("holdsRoadFront"),
                     .typ = Typ::Zahl,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) { return satz.tuning[0]; }),
                     .setzen = tuningTippen<0>,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP(
                                 "Felder",
                                 "How well the front tires hold the road, 0 to 65535")),
                     .anzeige = {.boxen = {QStringLiteral("Text41")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Holds the road well, front"))}},
                    {.muster = QStringLiteral("holdsRoadBack"),
                     .typ = Typ::Zahl,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) { return satz.tuning[1]; }),
                     .setzen = tuningTippen<1>,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP(
                                 "Felder",
                                 "How well the back tires hold the road, 0 to 65535")),
                     .anzeige = {.boxen = {QStringLiteral("Text42")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Holds the road well, back"))}},
                    {.muster = QStringLiteral("tirePressureFront"),
                     .typ = Typ::Zahl,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) { return satz.tuning[2]; }),
                     .setzen = tuningTippen<2>,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP("Felder",
                                               "Pressure of the front tires, 0 to 65535")),
                     .anzeige = {.boxen = {QStringLiteral("Text43")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Pressure of tires, front"))}},
                    {.muster = QStringLiteral("tirePressureBack"),
                     .typ = Typ::Zahl,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen&) { return satz.tuning[3]; }),
                     .setzen = tuningTippen<3>,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP("Felder", "Pressure of the back tires, 0 to 65535")),
                     .anzeige = {.boxen = {QStringLiteral("Text44")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Pressure of tires, back"))}},
                    {.muster = QStringLiteral("records[].position"),
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz&, const Stellen& s) { return s[0] + 1; }),
                     .worte =
                         Rekordworte::platz(RL::Positionen)},
                    {.muster = QStringLiteral("records[].holder"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen& s) {
                                 // The index counts from 0, just as RplAuszug() fills rekorde:
                                 // position 1 is rekorde[0].
                                 return satz.rekorde[s[0]].halter;
                             }),
                     .setzen = zeileTippen<&Z::halter>,
                     .hoechstens = RL::HalterHoechstens,
                     .worte =
                         Rekordworte::halter(RL::HalterHoechstens),
                     .anzeige = {.boxen = zeilenboxen(0),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: holder"))}},
                    {.muster = QStringLiteral("records[].car"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen& s) {
                                 // The car of this record entry, not the car of the replay, which
                                 // is satz.autoname.
                                 return satz.rekorde[s[0]].autoname;
                             }),
                     .setzen = zeileTippen<&Z::autoname>,
                     .hoechstens = RL::RekordautoHoechstens,
                     .worte =
                         Rekordworte::autoname(RL::RekordautoHoechstens),
                     .anzeige = {.boxen = zeilenboxen(1),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: car"))}},
                    {.muster = QStringLiteral("records[].minutes"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen& s) {
                                 // The time parts are passed on as the text Rennzeit::texte()
                                 // makes, not as numbers, which is why their rows have Typ::Text.
                                 return zeit(satz, s).minuten;
                             }),
                     .setzen = zeileTippen<&Z::minuten>,
                     .worte =
                         Rekordworte::minuten(),
                     .anzeige = {.boxen = zeilenboxen(2),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: minutes"))}},
                    {.muster = QStringLiteral("records[].seconds"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen& s) {
                                 return zeit(satz, s).sekunden;
                             }),
                     .setzen = zeileTippen<&Z::sekunden>,
                     .worte =
                         Rekordworte::sekunden(),
                     .anzeige = {.boxen = zeilenboxen(3),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: seconds"))}},
                    {.muster = QStringLiteral("records[].hundredths"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<RplSatz>(
                             [](const RplSatz& satz, const Stellen& s) {
                                 return zeit(satz, s).hundertstel;
                             }),
                     .setzen = zeileTippen<&Z::hundertstel>,
                     .worte =
                         Rekordworte::hundertstel(),
                     .anzeige = {.boxen = zeilenboxen(4),
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Track record %1: hundredths"))}},
                },
            .teile = teile};
    return beschreibung;
}
} // namespace

std::unique_ptr<Editorfenster> RplNeuesFenster()
{
    auto fenster = std::make_unique<Replay>();
    // The window gets the description while it is still owned here, so the caller receives it
    // already labelled.
    Felder::beschriften(*fenster, felder());
    return fenster;
}

Auszug RplAuszug()
{
    // The readers work at fixed offsets, so this check has to come before them. The minimum length
    // works out as 4568 + 31 + 1 = 4600 bytes, the end of the car name. On refusal the extract
    // carries the message of pruefen() and no record is filled.
    if (const Ergebnis<> geprueft = RL::pruefen(); !geprueft)
        return Auszug::abgelehnt(geprueft.error());
    // The record takes plain values; the words for the direction and the parts of the times are
    // made later by the table's lambdas.
    return Auszug::aus<RplSatz>(felder(), [](RplSatz& satz) {
        satz.fahrer = RL::fahrer();
        satz.autoname = RL::autoname();
        satz.runden = RL::runden();
        satz.strecke = RL::strecke();
        satz.richtung = RL::richtung();
        // The index means the same in RL::TuningOffsets, in satz.tuning and in tuningTippen: road
        // holding front and back, then pressure front and back. Changing the order in one place
        // would swap values between fields.
        for (int i = 0; i < int(satz.tuning.size()); ++i)
            satz.tuning[i] = RL::tuning(i);
        // Positions count from 1 and rekorde from 0, so position 8 fills slot 7. The time comes
        // from the first table alone; a second table that differs does not show in the record.
        for (int k = 1; k <= RL::Positionen; ++k)
            satz.rekorde[k - 1] = {RL::halterName(k), RL::rekordautoName(k),
                                   Rennzeit::zaehlerLesen(RL::ersteZeit(k))};
    });
}

const Felder::Beschreibung& RplBeschreibung()
{
    return felder();
}
