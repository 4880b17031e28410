#pragma once

#include "base/Auszug.h"
#include "base/Daten.h"
#include "replay/Replaylayout.h"

#include <memory>
#include <optional>

class Editorfenster;
namespace Felder {
struct Beschreibung;
}

// One position of the replay's record table; the time is the stored count.
struct RplRekord
{
    QString halter;
    QString autoname;
    qint32 zaehler = 0;
    bool operator==(const RplRekord&) const = default;
};

// The known fields of the image, as the window would show them.
struct RplSatz
{
    QString fahrer;
    QString autoname;
    int runden = 0;
    std::optional<int> strecke; // the list position; none for an identifier the list lacks
    Replaylayout::Richtung richtung = Replaylayout::Richtung::Keine;
    std::array<int, 4> tuning{};
    std::array<RplRekord, Replaylayout::Positionen> rekorde;
    bool operator==(const RplSatz&) const = default;
};

// The replay kind as the frame sees it: its window and the window-less record of its fields,
// which also says how the window takes each of them.
std::unique_ptr<Editorfenster> RplNeuesFenster();
Auszug RplAuszug(const Daten::Bild& bild = Daten::Bild::puffer());
// The description of its fields: how the kind's window takes each one, for its history, and
// what `--dump`, `--apply`, `--diff` and `--schema` read.
const Felder::Beschreibung& RplBeschreibung();
