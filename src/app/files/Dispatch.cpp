#include "app/files/Dispatch.h"

#include "driving/Sim.h"
#include "profile/Sav.h"
#include "records/Trk.h"
#include "replay/Rpl.h"

#include <QStringList>

namespace Dispatch {

const std::vector<Dateiart>& tabelle()
{
    // In the order Close closes their windows.
    static const std::vector<Dateiart> zeilen = {
        {.endung = QStringLiteral("trk"),
         .fenster = QStringLiteral("Rekord"),
         .filtertitel = QStringLiteral("Records"),
         .erzeugen = TrkNeuesFenster,
         .speichertZuerst = true,
         .auszug = TrkAuszug,
         .felder = TrkBeschreibung},
        {.endung = QStringLiteral("rpl"),
         .fenster = QStringLiteral("Replay"),
         .filtertitel = QStringLiteral("Replays"),
         .erzeugen = RplNeuesFenster,
         .speichertZuerst = true,
         .auszug = RplAuszug,
         .felder = RplBeschreibung},
        {.endung = QStringLiteral("sav"),
         .fenster = QStringLiteral("SaveGames"),
         .filtertitel = QStringLiteral("Saved Games"),
         .erzeugen = SavNeuesFenster,
         .benenntUm = true,
         .auszug = SavAuszug,
         .felder = SavBeschreibung},
        {.endung = QStringLiteral("sim"),
         .fenster = QStringLiteral("SIMs"),
         .filtertitel = QStringLiteral("Car-Drivingproperties-Files"),
         .erzeugen = SimNeuesFenster,
         .speichertZuerst = true,
         .auszug = SimAuszug,
         .felder = SimBeschreibung},
    };
    return zeilen;
}

const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung)
{
    for (const Dateiart& art : tabelle)
        if (art.endung == endung) return &art;
    return nullptr;
}

QString filterliste(const std::vector<Dateiart>& tabelle)
{
    QStringList muster;
    for (const Dateiart& art : tabelle)
        muster << QStringLiteral("*.") + art.endung;
    const QString alle = muster.join(u';');
    QString liste = QStringLiteral("All available Formats (") + alle + QStringLiteral(")|") + alle;
    for (const Dateiart& art : tabelle)
        liste += u'|' + art.filtertitel + QStringLiteral(" (*.") + art.endung +
                 QStringLiteral(")|*.") + art.endung;
    return liste;
}

QString endungen(const std::vector<Dateiart>& tabelle, const QString& und)
{
    QStringList namen;
    for (const Dateiart& art : tabelle)
        namen << u'.' + art.endung;
    if (namen.size() < 2) return namen.join(QString());
    const QString letzte = namen.takeLast();
    return namen.join(QStringLiteral(", ")) + u' ' + und + u' ' + letzte;
}

} // namespace Dispatch
