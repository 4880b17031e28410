#pragma once

#include "base/Auszug.h"
#include "base/Daten.h"
#include "driving/SimDatei.h"

#include <array>
#include <memory>
#include <optional>

class Editorfenster;
namespace Felder {
struct Beschreibung;
}

// The known fields of a driving-properties file. A number that is no finite single is empty.
struct SimSatz
{
    using Zahl = std::optional<float>;
    int gaenge = 0;
    std::array<Zahl, SimDatei::Uebersetzungen> uebersetzungen; // reverse, neutral, gears 1 to 6
    Zahl umin;
    std::array<Zahl, SimDatei::Beschleunigungswerte> beschleunigung;
    Zahl masse, lenkung, reifenmasse, neigungKurve, neigungBremsen;
    bool operator==(const SimSatz&) const = default;
};

// The driving-properties kind as the frame sees it: its window and the window-less record of
// its fields, which also says how the window takes each of them.
std::unique_ptr<Editorfenster> SimNeuesFenster();
// The known fields of the image, or the refusal.
Auszug SimAuszug(const Daten::Bild& bild = Daten::Bild::puffer());
// The description of its fields: how the kind's window takes each one, for its history, and
// what `--dump`, `--apply`, `--diff` and `--schema` read.
const Felder::Beschreibung& SimBeschreibung();
