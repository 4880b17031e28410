#pragma once

#include <QString>

// The texts of messages that layout code, which shows no box itself, hands to the frame.
namespace Meldung {

// What a records, replay or profile file too damaged to show is refused with.
inline QString nichtKorrekt()
{
    return QStringLiteral("This File is not correct!");
}

} // namespace Meldung
