#include "driving/SimDatei.h"

#include "base/Daten.h"
#include "driving/Sim.h"
#include "driving/Umwandeln.h"

#include <QJsonArray>

#include <cmath>

using namespace Daten;

namespace SimDatei {

QString ablehnung()
{
    return QStringLiteral("This is no orginal Brevanto GT File! It includes an Error, because you "
                          "have edited the File badly.");
}

bool brauchbar()
{
    // A shorter file would show, and lose the edits of, whatever an earlier file left in the
    // image past its end.
    if (!inDatei(0, Mindestlaenge)) return false;
    return Puffer[Pruefbyte] == 0 && Puffer[Gangzahl] <= GroessteGangzahl;
}

namespace {

SimSatz::Zahl zahl(qint32 offset)
{
    const std::optional<float> wert = BytesZuSingle(offset);
    if (!wert || !std::isfinite(*wert)) return std::nullopt;
    return wert;
}

// The single's exact value: a double that reads back as the same single; no number is null.
QJsonValue json(SimSatz::Zahl zahl)
{
    return zahl ? QJsonValue(double(*zahl)) : QJsonValue();
}

} // namespace

} // namespace SimDatei

Auszug SimAuszug()
{
    using namespace SimDatei;
    if (!brauchbar()) return Auszug::abgelehnt(ablehnung());
    return Auszug::aus<SimSatz>([](SimSatz& satz) {
        satz.gaenge = Puffer[Gangzahl];
        for (int n = 0; n < Uebersetzungen; ++n)
            satz.uebersetzungen[n] = zahl(uebersetzung(n));
        satz.umin = zahl(UMin);
        for (int i = 0; i < Beschleunigungswerte; ++i)
            satz.beschleunigung[i] = zahl(beschleunigung(i));
        satz.masse = zahl(Masse);
        satz.lenkung = zahl(Lenkung);
        satz.reifenmasse = zahl(Reifenmasse);
        satz.neigungKurve = zahl(NeigungKurve);
        satz.neigungBremsen = zahl(NeigungBremsen);
    });
}

QJsonObject alsJson(const SimSatz& satz)
{
    using SimDatei::json;
    QJsonObject f;
    f[QStringLiteral("kind")] = QStringLiteral("sim");
    f[QStringLiteral("gears")] = satz.gaenge;
    f[QStringLiteral("reverse")] = json(satz.uebersetzungen[0]);
    f[QStringLiteral("neutral")] = json(satz.uebersetzungen[1]);
    for (int gang = 1; gang <= 6; ++gang)
        f[QStringLiteral("gear%1").arg(gang)] = json(satz.uebersetzungen[gang + 1]);
    f[QStringLiteral("maxRpm")] = json(satz.umin);
    QJsonArray kurve;
    for (const SimSatz::Zahl& punkt : satz.beschleunigung)
        kurve.append(json(punkt));
    f[QStringLiteral("acceleration")] = kurve;
    f[QStringLiteral("mass")] = json(satz.masse);
    f[QStringLiteral("steering")] = json(satz.lenkung);
    f[QStringLiteral("tireMass")] = json(satz.reifenmasse);
    f[QStringLiteral("tiltCurve")] = json(satz.neigungKurve);
    f[QStringLiteral("tiltBraking")] = json(satz.neigungBremsen);
    return f;
}
