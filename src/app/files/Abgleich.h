#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// The player's edits carried over onto a file the game wrote meanwhile, field by field, in
// the records `--dump` prints: what the window last read or wrote (`basis`), what it shows now
// (`meins`) and what the game wrote (`spiel`).
namespace Felder {
struct Beschreibung;
}

namespace Abgleich {

// A field both changed, to different values: the player's value is kept.
struct Konflikt
{
    QString schluessel;
    QJsonValue meins;
    QJsonValue spiel;
};

struct Plan
{
    // The player's changes in the shape `--apply` takes, to be set on the game's file.
    QJsonObject aenderungen;
    QList<Konflikt> konflikte;
    // What cannot be set again, in words: an entry the player edited that the game took away.
    QStringList verloren;
};

// A field counts as the player's change where `meins` differs from `basis`, and as a conflict
// where `spiel` differs from both. A list the player chooses entries of (a profile's cars) is
// carried over entry by entry, each entry found in the three as --diff pairs them: one taken
// away is unchosen in the game's list (a conflict where the game changed it), one added is
// chosen again by its name, one edited has its fields set again.
Plan planen(const Felder::Beschreibung& art, const QJsonObject& basis, const QJsonObject& meins,
            const QJsonObject& spiel);

// "money: yours 5000, the game's 2300".
QString zeile(const Konflikt& konflikt);

} // namespace Abgleich
