#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of messages that layout code, which shows no box itself, hands to the frame.
namespace Meldung {

// What a records, replay or profile file too damaged to show is refused with.
inline QString nichtKorrekt()
{
    return QCoreApplication::translate("Meldungstexte", "This File is not correct!");
}

// Why a file is refused as too short for its kind: below the refusal's words.
inline QString zuKurz(qint64 laenge, qint64 mindestens)
{
    return QCoreApplication::translate("Meldungstexte",
                                       "the file holds %1 bytes, a file of its kind at least %2")
        .arg(laenge)
        .arg(mindestens);
}

} // namespace Meldung
