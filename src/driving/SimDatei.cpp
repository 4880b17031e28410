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

// The single's exact value: a double that reads back as the same single; no number is null.
QJsonValue zahl(qint32 offset)
{
    const float wert = BytesZuSingle(offset).value_or(NAN);
    return std::isfinite(wert) ? QJsonValue(double(wert)) : QJsonValue();
}

} // namespace

} // namespace SimDatei

Auszug SimAuszug()
{
    using namespace SimDatei;
    Auszug ergebnis;
    if (!brauchbar()) {
        ergebnis.fehler = ablehnung();
        return ergebnis;
    }
    QJsonObject& f = ergebnis.felder;
    f[QStringLiteral("kind")] = QStringLiteral("sim");
    f[QStringLiteral("gears")] = int(Puffer[Gangzahl]);
    f[QStringLiteral("reverse")] = zahl(uebersetzung(0));
    f[QStringLiteral("neutral")] = zahl(uebersetzung(1));
    for (int gang = 1; gang <= 6; ++gang)
        f[QStringLiteral("gear%1").arg(gang)] = zahl(uebersetzung(gang + 1));
    f[QStringLiteral("maxRpm")] = zahl(UMin);
    QJsonArray kurve;
    for (int i = 0; i < Beschleunigungswerte; ++i)
        kurve.append(zahl(beschleunigung(i)));
    f[QStringLiteral("acceleration")] = kurve;
    f[QStringLiteral("mass")] = zahl(Masse);
    f[QStringLiteral("steering")] = zahl(Lenkung);
    f[QStringLiteral("tireMass")] = zahl(Reifenmasse);
    f[QStringLiteral("tiltCurve")] = zahl(NeigungKurve);
    f[QStringLiteral("tiltBraking")] = zahl(NeigungBremsen);
    return ergebnis;
}
