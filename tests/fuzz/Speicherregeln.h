#pragma once

#include "Anzeige.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a save without any edit may change in a file of each kind, and nothing more.
namespace Speicherregeln {

struct Regel
{
    QString endung;
    // The name the file is opened under: a profile takes its player name from it.
    QString dateiname;
    // The boxes of the race times the window shows: they come back on the 1/64-second grid.
    QList<Anzeigen::Zeitboxen> zeiten;
    // What the save changed that it must not have, or empty. `neuerName` is the file name the
    // window asked to be saved under (empty: where it was).
    QString (*pruefen)(const QByteArray& alt, const QByteArray& neu, const QString& dateiname,
                       const QString& neuerName) = nullptr;
    // What the rules let a save put in place of what was shown, for a value no control can
    // store as it was read.
    void (*ersetzen)(Anzeige& gezeigt) = nullptr;
};

// The rule of a kind; none for an unknown one.
const Regel* regel(const QString& endung);

// A race-time count as a store of the time shown for it leaves it: the nearest 1/64-second
// step of the hundredths shown.
qint32 zaehlerGerundet(qint32 zaehler);

} // namespace Speicherregeln
