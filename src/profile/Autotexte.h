#pragma once

#include <QString>

struct AutoDaten;

// What the boxes of the add and edit car dialogs hold. The long name is typed in two parts:
// the year ("'50") and the model after the separating space.
struct Autoboxen
{
    QString jahr;
    QString modell;
    QString kurzerName;
    QString texturen;
    QString fahreigenschaften;
};

namespace Autotexte {

constexpr int Jahrlaenge = 3;
constexpr int ModellHoechstens = 45;
constexpr int KurzHoechstens = 24;
constexpr int DateinameHoechstens = 49;
inline const QString LeeresJahr = QStringLiteral("'00");

// The boxes for an entry: year and model split off the long name.
Autoboxen ausEintrag(const AutoDaten& eintrag);
// Puts a long name into the year and model boxes as the edit dialog splits it: the first three
// characters, then the model after the separating space.
void langenNamenSetzen(Autoboxen& boxen, const QString& langerName);
// Cuts the boxes to what their fields hold and stores the four texts in the entry and,
// zero-padded, in its record. Gives the boxes as stored, for the dialog to show.
Autoboxen uebernehmen(Autoboxen boxen, AutoDaten& eintrag);

} // namespace Autotexte
