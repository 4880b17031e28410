#pragma once

#include "base/Textfeld.h"
#include "game/Rennzeit.h"

#include <QString>

#include <array>
#include <optional>

// Where a .trk file keeps its records: for each track a block of eight entries, each with the
// holder's name, the car and the time.
namespace Rekordlayout {

constexpr int Strecken = 14;
constexpr int Zeilen = 8;
constexpr int NamenBreite = 20;
constexpr int AutoBreite = 50;
constexpr int ZeitBreite = 4;
// The game reads at most this many characters of a name or car; the writer cuts to it.
constexpr int GroessteLaenge = 19;

// Offsets in the image of the fields of position `zeile` (1..8) of track `strecke` (1..14).
qint64 namenOffset(int strecke, int zeile);
qint64 autoOffset(int strecke, int zeile);
qint64 zeitOffset(int strecke, int zeile);

// A file must hold every field the window shows, on all 14 tracks: the last is the time of
// Corsica's eighth position. A shorter file is refused; the failure is the message.
qint64 mindestlaenge();
// The layout's readers read the open file's image unless told another.
Ergebnis<> pruefen(const Daten::Bild& bild = Daten::Bild::puffer());
// Why pruefen() refuses the image, for the lines below the refusal.
QString grund(const Daten::Bild& bild = Daten::Bild::puffer());

struct Eintrag
{
    QString name;
    QString autoname;
    Zeittexte zeit;
};

using Seite = std::array<Eintrag, Zeilen>;

// One entry as the file holds it; the time is the stored count.
struct EintragImBild
{
    Textfeld::Rohtext<NamenBreite> name;
    Textfeld::Rohtext<AutoBreite> autoname;
    qint32 zaehler = 0;
    bool operator==(const EintragImBild&) const = default;
};
EintragImBild eintragLesen(int strecke, int zeile, const Daten::Bild& bild = Daten::Bild::puffer());
// The eight entries of a track as a window shows them.
Seite seiteLesen(int strecke, const Daten::Bild& bild = Daten::Bild::puffer());

// The writers take what the user gave, or none for a field left as it was shown, which keeps
// its bytes.

// Stores the text of a box into the field at `offset`: cut to 19 characters, not UTF-16 units,
// and written with one zero byte behind it; gives the text as stored, for the box. An untouched
// field keeps even a text longer than the game reads.
std::optional<QString> textSpeichern(const std::optional<QString>& text, qint64 offset);

// Stores a time from its three boxes through the race-time conversion. An untouched time keeps
// all four bytes, a count off the 1/100 s grid or beyond 59:59.99 included.
void zeitSpeichern(std::optional<Zeittexte> zeit, qint64 offset);

} // namespace Rekordlayout
