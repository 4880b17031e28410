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
    Auszug auszug;
    if (!RL::brauchbar()) {
        auszug.fehler = RL::ablehnung();
        return auszug;
    }
    QJsonArray rekorde;
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeittexte zeit = RL::zeit(k);
        rekorde.append(QJsonObject{{QStringLiteral("position"), k},
                                   {QStringLiteral("holder"), RL::halterName(k)},
                                   {QStringLiteral("car"), RL::rekordautoName(k)},
                                   {QStringLiteral("minutes"), zeit.minuten},
                                   {QStringLiteral("seconds"), zeit.sekunden},
                                   {QStringLiteral("hundredths"), zeit.hundertstel}});
    }
    auszug.felder = QJsonObject{{QStringLiteral("kind"), QStringLiteral("rpl")},
                                {QStringLiteral("driver"), RL::fahrer()},
                                {QStringLiteral("car"), RL::autoname()},
                                {QStringLiteral("laps"), RL::runden()},
                                {QStringLiteral("track"), streckenname(RL::strecke())},
                                {QStringLiteral("direction"), richtungsname(RL::richtung())},
                                {QStringLiteral("holdsRoadFront"), RL::tuning(0)},
                                {QStringLiteral("holdsRoadBack"), RL::tuning(1)},
                                {QStringLiteral("tirePressureFront"), RL::tuning(2)},
                                {QStringLiteral("tirePressureBack"), RL::tuning(3)},
                                {QStringLiteral("records"), rekorde}};
    return auszug;
}
