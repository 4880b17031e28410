#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Meldung.h"
#include "profile/Autoliste.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include <QJsonArray>

#include <memory>

using namespace Daten;

Editorfenster* SavNeuesFenster()
{
    return new SaveGames;
}

Auszug SavAuszug()
{
    // Without a window: a table of its own.
    const auto autos = std::make_unique<Autotabelle>();
    const Profil::Befund befund = Profil::lesen(*autos);
    if (befund.beschaedigt || !befund.lage.vollstaendig())
        return Auszug::abgelehnt(Meldung::nichtKorrekt());
    return Auszug::aus<SavSatz>([&befund, &autos](SavSatz& satz) {
        satz = {Profil::nameAusDateiname(Dateiname),
                befund.werte.geld,
                befund.werte.bild,
                Profil::fortschrittLesen(),
                {}};
        satz.autos.reserve(autos->Autoanzahl);
        for (int i = 0; i < autos->Autoanzahl; ++i) {
            const AutoDaten& a = autos->Autoliste[i];
            satz.autos.append({a.LangerName, a.KurzerName, a.Texturen, a.Fahreigenschaften});
        }
    });
}

QJsonObject alsJson(const SavSatz& satz)
{
    QJsonArray autos;
    for (const SavAuto& a : satz.autos)
        autos.append(QJsonObject{{QStringLiteral("longName"), a.langerName},
                                 {QStringLiteral("shortName"), a.kurzerName},
                                 {QStringLiteral("textures"), a.texturen},
                                 {QStringLiteral("drivingProperties"), a.fahreigenschaften}});
    return QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("sav")}, {QStringLiteral("name"), satz.name},
        {QStringLiteral("money"), qint64(satz.geld)},    {QStringLiteral("picture"), satz.bild},
        {QStringLiteral("progress"), satz.fortschritt},  {QStringLiteral("cars"), autos}};
}
