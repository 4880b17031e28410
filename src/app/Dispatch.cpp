#include "app/Dispatch.h"

#include "records/Rekord.h"
#include "records/Rekordlayout.h"

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    static const std::vector<Dateiart> zeilen = {
        {QStringLiteral("trk"), TrkEinlesen, TrkSpeichern, QStringLiteral("Rekord"), true, false,
         TrkAuszug},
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
