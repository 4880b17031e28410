#include "profile/Autotexte.h"

#include "profile/Autoliste.h"

namespace Autotexte {

Autoboxen ausEintrag(const AutoDaten& eintrag)
{
    return {eintrag.LangerName.left(Jahrlaenge), eintrag.LangerName.mid(Jahrlaenge + 1),
            eintrag.KurzerName, eintrag.Texturen, eintrag.Fahreigenschaften};
}

void uebernehmen(Autoboxen& boxen, AutoDaten& eintrag)
{
    boxen.modell.truncate(ModellHoechstens);
    boxen.jahr.truncate(Jahrlaenge);
    // Always three characters, so the model starts where the edit dialog looks for it.
    if (boxen.jahr.isEmpty()) boxen.jahr = LeeresJahr;
    boxen.jahr = boxen.jahr.leftJustified(Jahrlaenge, u' ');
    eintrag.LangerName = boxen.jahr + u' ' + boxen.modell;
    Autosatz::textSchreiben(eintrag, Autosatz::LangerName, eintrag.LangerName);

    boxen.kurzerName.truncate(KurzHoechstens);
    eintrag.KurzerName = boxen.kurzerName;
    Autosatz::textSchreiben(eintrag, Autosatz::KurzerName, eintrag.KurzerName);

    boxen.texturen.truncate(DateinameHoechstens);
    eintrag.Texturen = boxen.texturen;
    Autosatz::textSchreiben(eintrag, Autosatz::Texturen, eintrag.Texturen);

    boxen.fahreigenschaften.truncate(DateinameHoechstens);
    eintrag.Fahreigenschaften = boxen.fahreigenschaften;
    Autosatz::textSchreiben(eintrag, Autosatz::Fahreigenschaften, eintrag.Fahreigenschaften);
}

} // namespace Autotexte
