#include "profile/Auto.h"

#include <QCoreApplication>

#include "profile/Autoliste.h"
#include "profile/Autotabelle.h"
#include "profile/Katalog.h"

#include <vector>

Ergebnis<> Auto_hinzufuegen(Autotabelle& autos, const QString& langerName, const QString& texturen,
                            const QString& fahreigenschaften, qint32 start, qint32 ende)
{
    if (autos.enthaelt(langerName, texturen, fahreigenschaften)) return {};
    const QByteArrayView satz = Katalog::satz(start, ende);
    if (satz.isEmpty() || satz.size() > AutoDaten::SatzGroesse)
        return Fehlschlag(QCoreApplication::translate("Auto", "the catalogue has no record for %1")
                              .arg(langerName));

    AutoDaten eintrag;
    // The block lives as long as the program; the entry copies the record only when the
    // player edits the car.
    eintrag.Satz = QByteArray::fromRawData(satz.data(), satz.size());
    eintrag.LangerName = langerName;
    eintrag.Texturen = texturen;
    eintrag.Fahreigenschaften = fahreigenschaften;
    eintrag.KurzerName = Autosatz::textLesen(eintrag, Autosatz::KurzerName);
    const Ergebnis<int> angehaengt = autos.anhaengen(eintrag);
    if (!angehaengt) return Fehlschlag(angehaengt.error());
    return {};
}

Ergebnis<> katalogAnhaengen(Autotabelle& autos)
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
    for (const Katalogauto& a : katalog) {
        // The profile's own cars come first and always fit; an offer that finds the table full
        // is not made, and the profile is no less correct for it.
        if (autos.voll()) break;
        if (const Ergebnis<> angehaengt = Auto_hinzufuegen(autos, a.langerName, a.texturen,
                                                           a.fahreigenschaften, a.start, a.ende);
            !angehaengt)
            return angehaengt;
    }
    return {};
}
