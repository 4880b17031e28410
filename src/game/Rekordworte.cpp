/*
 * Builds the descriptions of a track record's boxes from texts in the "Felder" context. Where
 * limits differ between callers, the number is handed to Felder::mitZahl with the text; the time
 * parts have fixed ranges.
 */
#include "game/Rekordworte.h"

#include "base/Felder.h"

#include <QCoreApplication>

namespace Rekordworte {

QString platz(int plaetze)
{
    return Felder::mitZahl(QT_TRANSLATE_NOOP("Felder", "Place among the track's records, 1 to %1"),
                           plaetze);
}

QString halter(int hoechstens)
{
    return Felder::mitZahl(
        QT_TRANSLATE_NOOP("Felder", "Name of the record holder, at most %1 characters"),
        hoechstens);
}

QString autoname(int hoechstens)
{
    return Felder::mitZahl(QT_TRANSLATE_NOOP("Felder", "Car of the record, at most %1 characters"),
                           hoechstens);
}

QString minuten()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction, so the English source text is returned
    // here.
    return QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Minutes of the record time, 0 to 59"));
}

QString sekunden()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Seconds of the record time, 0 to 59"));
}

QString hundertstel()
{
    return QStringLiteral(
        QT_TRANSLATE_NOOP("Felder", "Hundredths of a second of the record time, 0 to 99"));
}

} // namespace Rekordworte
