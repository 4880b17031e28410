#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

// What a window shows of its file: the text of every box, the rows and tick boxes of every
// list, which option buttons are set. Keyed by the controls' object names.
using Anzeige = QMap<QString, QString>;

namespace Anzeigen {

Anzeige aufnehmen(const QWidget& fenster);

// The three boxes (minutes, seconds, hundredths) of one shown race time.
using Zeitboxen = std::array<QString, 3>;

// What differs between the window before a save and after the saved file was opened again,
// or empty. A race time may come back as the nearest 1/64-second step of what was shown:
// that is how the game stores it.
QString vergleichen(const Anzeige& vorher, const Anzeige& nachher,
                    const QList<Zeitboxen>& zeiten = {});

// The time texts as they come back once stored: the count nearest to the shown hundredths,
// shown again. Empty texts when the three do not form a shown time.
QStringList zeitGerundet(const QStringList& texte);

} // namespace Anzeigen
