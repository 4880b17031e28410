#pragma once

#include <QString>
#include <QtGlobal>

class SaveGames;

// Appends the catalogue car whose record lies at bytes start to ende of the catalogue block to
// the car table of `fenster` and, unticked, to its list, unless an entry with the same three
// texts is already there. False when the table has no free entry or the record cannot be
// read: the profile cannot be shown then.
bool Auto_hinzufuegen(SaveGames& fenster, const QString& langerName, const QString& texturen,
                      const QString& fahreigenschaften, qint32 start, qint32 ende);

// Offers every catalogue car in table order; the last one offered becomes the list's current
// car. False at the first one that fails.
bool katalogAnhaengen(SaveGames& fenster);
