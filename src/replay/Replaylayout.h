#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"
#include "game/Rennzeit.h"

#include <QString>

#include <array>
#include <optional>

// The fields of a replay's information block in the image Puffer: offsets, encodings, and the
// rules that turn a box's text into what is stored. Readers give plain values; each writer takes
// the box's text and returns the text the box shows afterwards.
namespace Replaylayout {

constexpr int Positionen = 8;

constexpr qint64 RundenOffset = 8;
constexpr qint64 RichtungOffset = 72;
constexpr qint64 StreckeOffset = 92;
constexpr qint64 ErsteZeitenOffset = 176;
constexpr qint64 ZweiteZeitenOffset = 208;
constexpr qint64 HalterOffset = 240;
constexpr qint64 RekordautoOffset = 496;
constexpr qint64 FahrerOffset = 3616;
constexpr qint64 AutoOffset = 4568;

// Holds the road front and back, pressure of tires front and back.
constexpr std::array<qint64, 4> TuningOffsets = {3514, 3518, 3554, 3558};

constexpr int FahrerLesen = 8, FahrerHoechstens = 8;
constexpr int AutoLesen = 15, AutoHoechstens = 31;
constexpr int HalterLesen = 8, HalterHoechstens = 8;
constexpr int RekordautoLesen = 32, RekordautoHoechstens = 31;
constexpr int StreckeLesen = 12, StreckeBreite = 10;

// The car name is the last field, and the longest one it may be written with ends here: a
// shorter file would show, and silently lose the edits of, bytes it does not have.
constexpr qint64 Mindestlaenge = AutoOffset + AutoHoechstens + 1;

// The readers read the open file's image unless told another.

// Whether the file holds every field the window shows; the failure is the message that
// refuses it.
Ergebnis<> pruefen(const Daten::Bild& bild = Daten::Bild::puffer());
// Why pruefen() refuses the image, for the lines below the refusal.
QString grund(const Daten::Bild& bild = Daten::Bild::puffer());

// Position k = 1..8 of the record table.
qint64 ersteZeit(int k);
qint64 zweiteZeit(int k);
qint64 halter(int k);
qint64 rekordauto(int k);

enum class Richtung { Vorwaerts, Rueckwaerts, Keine };

QString fahrer(const Daten::Bild& bild = Daten::Bild::puffer());
QString autoname(const Daten::Bild& bild = Daten::Bild::puffer());
int runden(const Daten::Bild& bild = Daten::Bild::puffer());
// The list position (0..14) of the stored identifier; none when no track's matches.
std::optional<int> strecke(const Daten::Bild& bild = Daten::Bild::puffer());
Richtung richtung(const Daten::Bild& bild = Daten::Bild::puffer());
int tuning(int i, const Daten::Bild& bild = Daten::Bild::puffer());
QString halterName(int k, const Daten::Bild& bild = Daten::Bild::puffer());
QString rekordautoName(int k, const Daten::Bild& bild = Daten::Bild::puffer());
Zeittexte zeit(int k);

QString fahrerSchreiben(const QString& text);
QString autonameSchreiben(const QString& text);
QString rundenSchreiben(const QString& text);
// None, or a position no track has, stores the first track's identifier.
void streckeSchreiben(std::optional<int> position);
void richtungSchreiben(bool rueckwaerts);
QString tuningSchreiben(int i, const QString& text);
QString halterSchreiben(int k, const QString& text);
QString rekordautoSchreiben(int k, const QString& text);
// The times the user gave, one a position, into both tables, the second first; gives each as
// written ("00" for what is no time part). A position without one keeps the bytes of both
// tables: a count off the writer's grid, a stale fourth byte and a second table that differs.
using Zeiteingaben = std::array<std::optional<Zeittexte>, Positionen>;
Zeiteingaben zeitenSchreiben(Zeiteingaben zeiten);

} // namespace Replaylayout
