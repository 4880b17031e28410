#pragma once

#include "base/Auszug.h"
#include "base/Daten.h"
#include "records/Rekordlayout.h"

#include <memory>

class Editorfenster;
namespace Felder {
struct Beschreibung;
}

// Every field the records window would show, on all 14 tracks.
struct TrkSatz
{
    std::array<std::array<Rekordlayout::EintragImBild, Rekordlayout::Zeilen>,
               Rekordlayout::Strecken>
        strecken;
    bool operator==(const TrkSatz&) const = default;
};

// The records kind as the frame sees it: its window and the window-less record of its fields,
// which also says how the window takes each of them.
std::unique_ptr<Editorfenster> TrkNeuesFenster();
Auszug TrkAuszug(const Daten::Bild& bild = Daten::Bild::puffer());
// The description of its fields: how the kind's window takes each one, for its history, and
// what `--dump`, `--apply`, `--diff` and `--schema` read.
const Felder::Beschreibung& TrkBeschreibung();
