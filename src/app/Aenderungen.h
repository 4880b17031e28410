#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class Editorfenster;

// Changes to a file, given as JSON of the shape `--dump` prints, and how they reach the kind's
// window: each value goes into the control a user would change for it, so the window's own
// rules (cuts, clamps, renames) and Save's path apply to it.
namespace Aenderungen {

enum class Typ {
    Text,
    Zahl,     // any number; the box decides what it keeps
    Single,   // a number the file keeps as a single: equal when equal as a single
    Ganzzahl, // a whole number that picks a list item or an option
    Wahrheit,
};

// One value that differs from what the file holds now.
struct Aenderung
{
    QString schluessel; // as the user reads it: "tracks[2].records[0].holder"
    QString muster;     // the same without positions: "tracks[].records[].holder"
    QList<int> stellen; // the positions, outermost first
    QJsonValue wert;
    QJsonValue vorher; // what `--dump` showed
    Typ typ = Typ::Text;
    // A catalogue car of a profile, ticked or unticked by its long name rather than position,
    // and where several share that name, by its place among them from 1 (0: not given).
    QString katalogname;
    int vorkommen = 0;
    // The most characters the field stores; 0: a value that is not cut.
    int hoechstens = 0;
};

struct Pruefung
{
    QList<Aenderung> aenderungen;
    QStringList fehler; // each names the key or position it is about
};

// Compares `gegeben` with `auszug`, the current record of a file of kind `art`: keys it leaves
// out and values equal to the record are no change; unknown keys, wrong types, positions out of
// range and values that no control can change are errors.
Pruefung pruefen(const QJsonObject& gegeben, const QJsonObject& auszug, const QString& art);

// Puts the changes into the open window as a user would; an empty list when all of them found
// their control, else what went wrong.
QStringList eintragen(Editorfenster& fenster, const QString& art,
                      const QList<Aenderung>& aenderungen);

// One line for each key whose value in `nachher`, the record of the saved file, is not what
// was asked: "<key>: cut to 19 characters" or "<key>: stored as <value>".
QStringList abweichungen(const QList<Aenderung>& aenderungen, const QJsonObject& nachher);

} // namespace Aenderungen
