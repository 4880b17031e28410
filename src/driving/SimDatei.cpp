#include "driving/SimDatei.h"

#include "base/Daten.h"
#include "base/Meldungstexte.h"

using namespace Daten;

namespace SimDatei {

QString ablehnung()
{
    return QStringLiteral("This is no orginal Brevanto GT File! It includes an Error, because you "
                          "have edited the File badly.");
}

QString grund()
{
    if (!inDatei(0, Mindestlaenge)) return Meldung::zuKurz(qint64(Dateilaenge) + 1, Mindestlaenge);
    if (Puffer[Pruefbyte] != 0)
        return QStringLiteral("byte %1 holds %2 where a driving-properties file holds 0")
            .arg(Pruefbyte)
            .arg(Puffer[Pruefbyte]);
    if (Puffer[Gangzahl] > GroessteGangzahl)
        return QStringLiteral("a gear count of %1 at byte %2, at most %3")
            .arg(Puffer[Gangzahl])
            .arg(Gangzahl)
            .arg(GroessteGangzahl);
    return {};
}

bool brauchbar()
{
    // A shorter file would show, and lose the edits of, whatever an earlier file left in the
    // image past its end.
    if (!inDatei(0, Mindestlaenge)) return false;
    return Puffer[Pruefbyte] == 0 && Puffer[Gangzahl] <= GroessteGangzahl;
}

} // namespace SimDatei
