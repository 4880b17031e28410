#include "replay/Rpl.h"

#include "game/Streckenliste.h"
#include "replay/Replay.h"
#include "replay/Replaylayout.h"

#include <QJsonArray>

namespace RL = Replaylayout;

namespace {

QJsonValue streckenname(int position)
{
    for (const Strecke& s : Streckenliste())
        if (s.rplPosition == position) return s.name;
    return QJsonValue::Null;
}

QJsonValue richtungsname(RL::Richtung richtung)
{
    switch (richtung) {
    case RL::Richtung::Vorwaerts:
        return QStringLiteral("forward");
    case RL::Richtung::Rueckwaerts:
        return QStringLiteral("rewind");
    case RL::Richtung::Keine:
        break;
    }
    return QJsonValue::Null;
}
} // namespace

Editorfenster* RplNeuesFenster()
{
    return new Replay;
}

Auszug RplAuszug()
{
    if (!RL::brauchbar()) return Auszug::abgelehnt(RL::ablehnung());
    return Auszug::aus<RplSatz>([](RplSatz& satz) {
        satz.fahrer = RL::fahrer();
        satz.autoname = RL::autoname();
        satz.runden = RL::runden();
        satz.strecke = RL::strecke();
        satz.richtung = RL::richtung();
        for (int i = 0; i < int(satz.tuning.size()); ++i)
            satz.tuning[i] = RL::tuning(i);
        for (int k = 1; k <= RL::Positionen; ++k)
            satz.rekorde[k - 1] = {RL::halterName(k), RL::rekordautoName(k),
                                   Rennzeit::zaehlerLesen(RL::ersteZeit(k))};
    });
}

QJsonObject alsJson(const RplSatz& satz)
{
    QJsonArray rekorde;
    for (int k = 1; k <= RL::Positionen; ++k) {
        const RplRekord& r = satz.rekorde[k - 1];
        const Zeittexte zeit = Rennzeit::texte(r.zaehler);
        rekorde.append(QJsonObject{{QStringLiteral("position"), k},
                                   {QStringLiteral("holder"), r.halter},
                                   {QStringLiteral("car"), r.autoname},
                                   {QStringLiteral("minutes"), zeit.minuten},
                                   {QStringLiteral("seconds"), zeit.sekunden},
                                   {QStringLiteral("hundredths"), zeit.hundertstel}});
    }
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("rpl")},
                       {QStringLiteral("driver"), satz.fahrer},
                       {QStringLiteral("car"), satz.autoname},
                       {QStringLiteral("laps"), satz.runden},
                       {QStringLiteral("track"), streckenname(satz.strecke)},
                       {QStringLiteral("direction"), richtungsname(satz.richtung)},
                       {QStringLiteral("holdsRoadFront"), satz.tuning[0]},
                       {QStringLiteral("holdsRoadBack"), satz.tuning[1]},
                       {QStringLiteral("tirePressureFront"), satz.tuning[2]},
                       {QStringLiteral("tirePressureBack"), satz.tuning[3]},
                       {QStringLiteral("records"), rekorde}};
}
