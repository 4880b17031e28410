#include "app/Dispatch.h"

#include "profile/Sav.h"

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    static const std::vector<Dateiart> zeilen = {
        {QStringLiteral("sav"), SavEinlesen, SavSpeichern, QStringLiteral("SaveGames"), false, true,
         SavAuszug},
    };
    return zeilen;
}

const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung)
{
    for (const Dateiart& art : tabelle)
        if (art.endung == endung) return &art;
    return nullptr;
}

} // namespace Dispatch
