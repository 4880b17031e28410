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

namespace {
// What the record can hold: a character the code page lacks becomes "?" in the box and the
// list too, so box, list and record agree.
void speicherbar(QString& text)
{
    text = Textfeld::dekodieren(Textfeld::kodieren(text));
}
} // namespace

void uebernehmen(Autoboxen& boxen, AutoDaten& eintrag)
{
    for (QString* text :
         {&boxen.modell, &boxen.jahr, &boxen.kurzerName, &boxen.texturen, &boxen.fahreigenschaften})
        speicherbar(*text);
    boxen.modell = Textfeld::kuerzen(boxen.modell, ModellHoechstens);
    boxen.jahr = Textfeld::kuerzen(boxen.jahr, Jahrlaenge);
    // Always three characters, so the model starts where the edit dialog looks for it.
    if (boxen.jahr.isEmpty()) boxen.jahr = LeeresJahr;
    boxen.jahr = boxen.jahr.leftJustified(Jahrlaenge, u' ');
    eintrag.LangerName = boxen.jahr + u' ' + boxen.modell;
    Autosatz::textSchreiben(eintrag, Autosatz::LangerName, eintrag.LangerName);

    boxen.kurzerName = Textfeld::kuerzen(boxen.kurzerName, KurzHoechstens);
    eintrag.KurzerName = boxen.kurzerName;
    Autosatz::textSchreiben(eintrag, Autosatz::KurzerName, eintrag.KurzerName);

    boxen.texturen = Textfeld::kuerzen(boxen.texturen, DateinameHoechstens);
    eintrag.Texturen = boxen.texturen;
    Autosatz::textSchreiben(eintrag, Autosatz::Texturen, eintrag.Texturen);

    boxen.fahreigenschaften = Textfeld::kuerzen(boxen.fahreigenschaften, DateinameHoechstens);
    eintrag.Fahreigenschaften = boxen.fahreigenschaften;
    Autosatz::textSchreiben(eintrag, Autosatz::Fahreigenschaften, eintrag.Fahreigenschaften);
}

} // namespace Autotexte
