#include "profile/Auto.h"

#include <QCoreApplication>

#include "profile/Autoliste.h"
#include "profile/Autotabelle.h"
#include "profile/Katalog.h"

#include <optional>
#include <vector>

namespace {

Ergebnis<> anhaengen(Autotabelle& autos, const QString& langerName, const QString& texturen,
                     const QString& fahreigenschaften, qint32 start, qint32 ende)
{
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
    // Two rows of the catalogue may have the same three texts and records of their own: each
    // own car with those texts stands for one row, the one with its record or else the first
    // left, and every other row is offered, so either can be added.
    std::vector<bool> besessen(katalog.size(), false);
    for (int i = 0; i < autos.Autoanzahl(); ++i) {
        const AutoDaten& eigenes = autos.Autoliste(i);
        std::optional<size_t> gleich, sonst;
        for (size_t k = 0; k < katalog.size(); ++k) {
            const Katalogauto& a = katalog[k];
            if (besessen[k] || a.langerName != eigenes.LangerName ||
                a.texturen != eigenes.Texturen || a.fahreigenschaften != eigenes.Fahreigenschaften)
                continue;
            if (!sonst) sonst = k;
            if (Katalog::satz(a.start, a.ende) == QByteArrayView(eigenes.Satz)) gleich = k;
        }
        if (const std::optional<size_t> k = gleich ? gleich : sonst) besessen[*k] = true;
    }
    for (size_t k = 0; k < katalog.size(); ++k) {
        const Katalogauto& a = katalog[k];
        // The profile's own cars come first and always fit; an offer that finds the table full
        // is not made, and the profile is no less correct for it.
        if (autos.voll()) break;
        if (besessen[k]) continue;
        if (const Ergebnis<> angehaengt =
                anhaengen(autos, a.langerName, a.texturen, a.fahreigenschaften, a.start, a.ende);
            !angehaengt)
            return angehaengt;
    }
    return {};
}
