#include "app/Dispatch.h"

#include "driving/SIMs.h"
#include "driving/SimDatei.h"
#include "profile/Sav.h"
#include "replay/Rpl.h"

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    static const std::vector<Dateiart> zeilen = {
        {QStringLiteral("rpl"), RplEinlesen, RplSpeichern, QStringLiteral("Replay"), true, false,
         RplAuszug},
        {QStringLiteral("sav"), SavEinlesen, SavSpeichern, QStringLiteral("SaveGames"), false, true,
         SavAuszug},
        {QStringLiteral("sim"), SimEinlesen, SimSpeichern, QStringLiteral("SIMs"), true, false,
         SimDatei::auszug},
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
