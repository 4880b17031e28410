#pragma once

#include "base/Ergebnis.h"

#include <QString>
#include <QtGlobal>

class Autotabelle;

// Appends the catalogue car whose record lies at bytes start to ende of the catalogue block to
// the car table, unless an entry with the same three texts is already there. Fails when the
// table has no free entry or the record cannot be read: the profile cannot be shown then.
Ergebnis<> Auto_hinzufuegen(Autotabelle& autos, const QString& langerName, const QString& texturen,
                            const QString& fahreigenschaften, qint32 start, qint32 ende);

// Appends every catalogue car in table order but those the profile's own cars hold: each own
// car holds one row of its three texts, the one with its record where there is one. Fails at
// the first one that fails.
Ergebnis<> katalogAnhaengen(Autotabelle& autos);
