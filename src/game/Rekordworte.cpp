#include "game/Rekordworte.h"

namespace Rekordworte {

QString platz(int plaetze)
{
    return QStringLiteral("Place among the track's records, 1 to %1").arg(plaetze);
}

QString halter(int hoechstens)
{
    return QStringLiteral("Name of the record holder, at most %1 characters").arg(hoechstens);
}

QString autoname(int hoechstens)
{
    return QStringLiteral("Car of the record, at most %1 characters").arg(hoechstens);
}

QString minuten()
{
    return QStringLiteral("Minutes of the record time, 0 to 59");
}

QString sekunden()
{
    return QStringLiteral("Seconds of the record time, 0 to 59");
}

QString hundertstel()
{
    return QStringLiteral("Hundredths of a second of the record time, 0 to 99");
}

} // namespace Rekordworte
