/*
 * Keeps one row per file kind, built on the first call and shared for the rest of the run, and
 * finds a row by its suffix.
 */
#include "app/Dispatch.h"

#include "driving/Sim.h"
#include "profile/Sav.h"
#include "records/Trk.h"
#include "replay/Rpl.h"

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    // In the order Close closes their windows.
    static const std::vector<Dateiart> zeilen = {
        {.endung = QStringLiteral("trk"),
         .fenster = QStringLiteral("Rekord"),
         .erzeugen = TrkNeuesFenster,
         .speichertZuerst = true,
         .auszug = TrkAuszug},
        {.endung = QStringLiteral("rpl"),
         .fenster = QStringLiteral("Replay"),
         .erzeugen = RplNeuesFenster,
         .speichertZuerst = true,
         .auszug = RplAuszug},
        {.endung = QStringLiteral("sav"),
         .fenster = QStringLiteral("SaveGames"),
         .erzeugen = SavNeuesFenster,
         .benenntUm = true,
         .auszug = SavAuszug},
        {.endung = QStringLiteral("sim"),
         .fenster = QStringLiteral("SIMs"),
         .erzeugen = SimNeuesFenster,
         .speichertZuerst = true,
         .auszug = SimAuszug},
    };
    return zeilen;
}

// The result points into the table passed in, so it holds only while that table lives and its rows
// stay put. The comparison is exact: "trk" finds its row, "TRK" gives null, so callers pass the
// suffix in lower case.
const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung)
{
    for (const Dateiart& art : tabelle)
        if (art.endung == endung) return &art;
    return nullptr;
}

} // namespace Dispatch
