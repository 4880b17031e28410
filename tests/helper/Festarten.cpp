#include "Festarten.h"

namespace Festarten {

const std::vector<Dateiart>& tabelle()
{
    static const std::vector<Dateiart> zeilen = [] {
        std::vector<Dateiart> arten = {
            {.endung = QStringLiteral("trk"),
             .fenster = QStringLiteral("Rekord"),
             .filtertitel = QStringLiteral("Records"),
             .speichertZuerst = true},
            {.endung = QStringLiteral("rpl"),
             .fenster = QStringLiteral("Replay"),
             .filtertitel = QStringLiteral("Replays"),
             .speichertZuerst = true},
            {.endung = QStringLiteral("sav"),
             .fenster = QStringLiteral("SaveGames"),
             .filtertitel = QStringLiteral("Saved Games"),
             .benenntUm = true},
            {.endung = QStringLiteral("sim"),
             .fenster = QStringLiteral("SIMs"),
             .filtertitel = QStringLiteral("Car-Drivingproperties-Files"),
             .speichertZuerst = true},
        };
        for (Dateiart& art : arten)
            if (const Dateiart* zeile = Dispatch::suchen(Dispatch::tabelle(), art.endung)) {
                art.erzeugen = zeile->erzeugen;
                art.auszug = zeile->auszug;
            }
        return arten;
    }();
    return zeilen;
}

} // namespace Festarten
