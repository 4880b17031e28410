#pragma once

#include "base/Auszug.h"
#include "base/Felder.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

class Editorfenster;

// Changes to a file, given as JSON of the shape `--dump` prints, and how they reach the kind's
// window: each value goes into the control a user would change for it, so the window's own
// rules (cuts, clamps, renames) and Save's path apply to it. What a kind's fields are and how
// its window takes them is the kind's own description (`Felder::Beschreibung`).
namespace Aenderungen {

using Felder::Aenderung;
using Felder::Typ;

struct Pruefung
{
    QList<Aenderung> aenderungen;
    QStringList fehler; // each names the key or position it is about
};

// Compares `gegeben` with `vorher`, the current record of a file: keys it leaves out and
// values equal to the record are no change, nor is "file", which a dump of several files adds;
// unknown keys, wrong types, positions out of range and values that no control can change are
// errors.
Pruefung pruefen(const QJsonObject& gegeben, const Auszug& vorher);

// Puts the changes into the open window as a user would. Fails, one line for each change that
// found no control, saying what went wrong.
Ergebnis<> eintragen(Editorfenster& fenster, const Felder::Beschreibung& beschreibung,
                     const QList<Aenderung>& aenderungen);

// One line for each key whose value in `nachher`, the record of the saved file, is not what
// was asked: "<key>: cut to 19 characters" or "<key>: stored as <value>".
QStringList abweichungen(const Felder::Beschreibung& beschreibung,
                         const QList<Aenderung>& aenderungen, const QJsonObject& nachher);

} // namespace Aenderungen
