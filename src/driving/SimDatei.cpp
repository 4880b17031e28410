#include "driving/SimDatei.h"

#include "base/Daten.h"

using namespace Daten;

namespace SimDatei {

QString ablehnung()
{
    return QStringLiteral("This is no orginal Brevanto GT File! It includes an Error, because you "
                          "have edited the File badly.");
}

bool brauchbar()
{
    // A shorter file would show, and lose the edits of, whatever an earlier file left in the
    // image past its end.
    if (!inDatei(0, Mindestlaenge)) return false;
    return Puffer[Pruefbyte] == 0 && Puffer[Gangzahl] <= GroessteGangzahl;
}

} // namespace SimDatei
