#include "app/Dispatch.h"

#include "driving/SIMs.h"
#include "driving/SimDatei.h"
#include "profile/Sav.h"
#include "records/Rekord.h"
#include "records/Rekordlayout.h"
#include "replay/Rpl.h"

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    // In the order Close closes their windows.
    static const std::vector<Dateiart> zeilen = {
        {QStringLiteral("trk"), TrkEinlesen, TrkSpeichern, QStringLiteral("Rekord"), true, false,
         TrkAuszug},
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
