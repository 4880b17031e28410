/*
 * Builds the table of file kinds once, on first use. Texts and flags come from the literals in
 * Zeilen; only the two functions are taken from the product's dispatch table, matched by
 * extension.
 */
#include "Festarten.h"

namespace Festarten {

namespace {

struct Zeile
{
    const char* endung;
    const char* fenster;
    const char* filtertitel;
    bool speichertZuerst;
    bool benenntUm;
};

constexpr Zeile Zeilen[] = {
    {"trk", "Rekord", "Records", true, false},
    {"rpl", "Replay", "Replays", true, false},
    {"sav", "SaveGames", "Saved Games", false, true},
    {"sim", "SIMs", "Car-Drivingproperties-Files", true, false},
};

} // namespace

const std::vector<Dateiart>& tabelle()
{
    static const std::vector<Dateiart> arten = [] {
        std::vector<Dateiart> liste;
        for (const Zeile& zeile : Zeilen) {
            Dateiart art{.endung = QString::fromLatin1(zeile.endung),
                         .fenster = QString::fromLatin1(zeile.fenster),
                         .filtertitel = QString::fromLatin1(zeile.filtertitel),
                         .speichertZuerst = zeile.speichertZuerst,
                         .benenntUm = zeile.benenntUm};
            // Without a product row of this extension both members keep their defaults and the
            // kind is still listed. The product's own texts are not copied, so a changed caption
            // there shows as a difference.
            if (const Dateiart* produkt = Dispatch::suchen(Dispatch::tabelle(), art.endung)) {
                art.erzeugen = produkt->erzeugen;
                art.auszug = produkt->auszug;
            }
            liste.push_back(art);
        }
        return liste;
    }();
    return arten;
}

} // namespace Festarten
