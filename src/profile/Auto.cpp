#include "profile/Auto.h"

#include "profile/Autoliste.h"
#include "profile/Katalog.h"
#include "profile/SaveGames.h"

#include <vector>

namespace {

// Letter case counts: a car whose texts the player retyped is a car of its own.
bool schonVorhanden(const Autotabelle& autos, const QString& langerName, const QString& texturen,
                    const QString& fahreigenschaften)
{
    for (int i = 0; i < autos.Autoanzahl; ++i) {
        const AutoDaten& eintrag = autos.Autoliste[i];
        if (eintrag.LangerName == langerName && eintrag.Texturen == texturen &&
            eintrag.Fahreigenschaften == fahreigenschaften)
            return true;
    }
    return false;
}

} // namespace

bool Auto_hinzufuegen(SaveGames& fenster, const QString& langerName, const QString& texturen,
                      const QString& fahreigenschaften, qint32 start, qint32 ende)
{
    Autotabelle& autos = fenster.Autos;
    if (schonVorhanden(autos, langerName, texturen, fahreigenschaften)) return true;
    if (autos.Autoanzahl < 0 || autos.Autoanzahl >= AutolisteGroesse) return false;
    const QByteArrayView satz = Katalog::satz(start, ende);
    if (satz.isEmpty() || satz.size() > AutoDaten::SatzGroesse) return false;

    AutoDaten& eintrag = autos.Autoliste[autos.Autoanzahl];
    // The block lives as long as the program; the entry copies the record only when the
    // player edits the car.
    eintrag.Satz = QByteArray::fromRawData(satz.data(), satz.size());
    eintrag.LangerName = langerName;
    eintrag.Texturen = texturen;
    eintrag.Fahreigenschaften = fahreigenschaften;
    eintrag.KurzerName = Autosatz::textLesen(eintrag, Autosatz::KurzerName);

    fenster.autoAnbieten(langerName);
    ++autos.Autoanzahl;
    return true;
}

bool katalogAnhaengen(SaveGames& fenster)
{
    // The texts of the table, decoded once and shared by every profile opened.
    struct Katalogauto
    {
        QString langerName, texturen, fahreigenschaften;
        qint32 start, ende;
    };
    static const std::vector<Katalogauto> katalog = [] {
        std::vector<Katalogauto> liste;
        for (const Katalog::Zeile& zeile : Katalog::Tabelle)
            liste.push_back({QString::fromUtf8(zeile.langerName), QString::fromUtf8(zeile.texturen),
                             QString::fromUtf8(zeile.fahreigenschaften), zeile.start, zeile.ende});
        return liste;
    }();
    const int vorher = fenster.Autos.Autoanzahl;
    for (const Katalogauto& a : katalog) {
        if (!Auto_hinzufuegen(fenster, a.langerName, a.texturen, a.fahreigenschaften, a.start,
                              a.ende))
            return false;
    }
    // Selected once at the end: selecting each offered car in turn cost most of opening a
    // profile, and only the last one stays current.
    if (fenster.Autos.Autoanzahl > vorher) fenster.letztesAutoWaehlen();
    return true;
}
