#pragma once

#include "base/Auszug.h"
#include "base/Daten.h"

#include <QList>
#include <memory>

class Editorfenster;
namespace Felder {
struct Beschreibung;
}

struct SavAuto
{
    QString langerName;
    QString kurzerName;
    QString texturen;
    QString fahreigenschaften;
    bool operator==(const SavAuto&) const = default;
};

// The known fields of a profile: the name its file name gives, money, picture, progress and
// the owned cars.
struct SavSatz
{
    QString name;
    quint32 geld = 0;
    int bild = 0;
    int fortschritt = 0;
    QList<SavAuto> autos;
    bool operator==(const SavSatz&) const = default;
};

// The profile kind as the frame sees it: its window and the window-less record of its fields,
// which also says how the window takes each of them.
std::unique_ptr<Editorfenster> SavNeuesFenster();
// The known fields of the profile in the image, or the refusal.
Auszug SavAuszug(const Daten::Bild& bild = Daten::Bild::puffer());
// The description of its fields: how the kind's window takes each one, for its history, and
// what `--dump`, `--apply`, `--diff` and `--schema` read.
const Felder::Beschreibung& SavBeschreibung();
