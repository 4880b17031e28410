#include "profile/Autotexte.h"

#include "profile/Autoliste.h"

#include "base/Textfeld.h"

namespace Autotexte {

Autoboxen ausEintrag(const AutoDaten& eintrag)
{
    return {Textfeld::kuerzen(eintrag.LangerName, Jahrlaenge),
            eintrag.LangerName.mid(Jahrlaenge + 1), eintrag.KurzerName, eintrag.Texturen,
            eintrag.Fahreigenschaften};
}

void langenNamenSetzen(Autoboxen& boxen, const QString& langerName)
{
    // Three characters, not UTF-16 units: an emoji in the year is one character.
    boxen.jahr = Textfeld::kuerzen(langerName, Jahrlaenge);
    QStringView modell = QStringView(langerName).sliced(boxen.jahr.size());
    if (modell.startsWith(u' ')) modell = modell.sliced(1);
    boxen.modell = modell.toString();
}

// A character the code page lacks becomes "?" in the box and the list too, so box, list and
// record agree.
Autoboxen uebernehmen(Autoboxen boxen, AutoDaten& eintrag)
{
    boxen.modell = Textfeld::speicherbar(boxen.modell, ModellHoechstens);
    boxen.jahr = Textfeld::speicherbar(boxen.jahr, Jahrlaenge);
    // Always three characters, so the model starts where the edit dialog looks for it.
    if (boxen.jahr.isEmpty()) boxen.jahr = LeeresJahr;
    boxen.jahr = boxen.jahr.leftJustified(Jahrlaenge, u' ');
    eintrag.LangerName = boxen.jahr + u' ' + boxen.modell;
    Autosatz::textSchreiben(eintrag, Autosatz::LangerName, eintrag.LangerName);

    boxen.kurzerName = Textfeld::speicherbar(boxen.kurzerName, KurzHoechstens);
    eintrag.KurzerName = boxen.kurzerName;
    Autosatz::textSchreiben(eintrag, Autosatz::KurzerName, eintrag.KurzerName);

    boxen.texturen = Textfeld::speicherbar(boxen.texturen, DateinameHoechstens);
    eintrag.Texturen = boxen.texturen;
    Autosatz::textSchreiben(eintrag, Autosatz::Texturen, eintrag.Texturen);

    boxen.fahreigenschaften = Textfeld::speicherbar(boxen.fahreigenschaften, DateinameHoechstens);
    eintrag.Fahreigenschaften = boxen.fahreigenschaften;
    Autosatz::textSchreiben(eintrag, Autosatz::Fahreigenschaften, eintrag.Fahreigenschaften);
    return boxen;
}

} // namespace Autotexte
