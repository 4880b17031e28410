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
    QJsonArray rekorde;
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeittexte zeit = RL::zeit(k);
        rekorde.append(QJsonObject{{"position", k},
                                   {"holder", RL::halterName(k)},
                                   {"car", RL::rekordautoName(k)},
                                   {"minutes", zeit.minuten},
                                   {"seconds", zeit.sekunden},
                                   {"hundredths", zeit.hundertstel}});
    }
    Auszug auszug;
    auszug.felder = QJsonObject{{"kind", "rpl"},
                                {"driver", RL::fahrer()},
                                {"car", RL::autoname()},
                                {"laps", RL::runden()},
                                {"track", streckenname(RL::strecke())},
                                {"direction", richtungsname(RL::richtung())},
                                {"holdsRoadFront", RL::tuning(0)},
                                {"holdsRoadBack", RL::tuning(1)},
                                {"tirePressureFront", RL::tuning(2)},
                                {"tirePressureBack", RL::tuning(3)},
                                {"records", rekorde}};
    return auszug;
}
