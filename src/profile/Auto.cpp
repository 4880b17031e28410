#include "profile/Auto.h"

#include "profile/Autoliste.h"
#include "profile/Autotabelle.h"
#include "profile/Katalog.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

Ergebnis<> anhaengen(Autotabelle& autos, const QString& langerName, const QString& texturen,
                     const QString& fahreigenschaften, qint32 start, qint32 ende)
{
    const QByteArrayView satz = Katalog::satz(start, ende);
    if (satz.isEmpty() || satz.size() > AutoDaten::SatzGroesse)
        return Fehlschlag(QStringLiteral("the catalogue has no record for %1").arg(langerName));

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

} // namespace

Ergebnis<> Auto_hinzufuegen(Autotabelle& autos, const QString& langerName, const QString& texturen,
                            const QString& fahreigenschaften, qint32 start, qint32 ende)
{
    if (autos.enthaelt(langerName, texturen, fahreigenschaften)) return {};
    return anhaengen(autos, langerName, texturen, fahreigenschaften, start, ende);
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
    // Two rows of the catalogue may have the same three texts: each is offered until the
    // profile owns as many cars of those texts as rows before it, so either can be added, in
    // one run or one after the other.
    std::map<std::tuple<QString, QString, QString>, int> besessen;
    for (int i = 0; i < autos.Autoanzahl(); ++i) {
        const AutoDaten& eigenes = autos.Autoliste(i);
        ++besessen[{eigenes.LangerName, eigenes.Texturen, eigenes.Fahreigenschaften}];
    }
    for (const Katalogauto& a : katalog) {
        // The profile's own cars come first and always fit; an offer that finds the table full
        // is not made, and the profile is no less correct for it.
        if (autos.voll()) break;
        const auto gleiche = besessen.find({a.langerName, a.texturen, a.fahreigenschaften});
        if (gleiche != besessen.end() && gleiche->second > 0) {
            --gleiche->second;
            continue;
        }
        if (const Ergebnis<> angehaengt =
                anhaengen(autos, a.langerName, a.texturen, a.fahreigenschaften, a.start, a.ende);
            !angehaengt)
            return angehaengt;
    }
    return {};
}
