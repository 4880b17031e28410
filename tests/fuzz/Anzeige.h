#pragma once

#include <QMap>
#include <QString>

class QWidget;

// What a window shows of its file: the text of every box, the rows and tick boxes of every
// list, which option buttons are set. Keyed by the controls' object names.
using Anzeige = QMap<QString, QString>;

namespace Anzeigen {

Anzeige aufnehmen(const QWidget& fenster);

// What differs between the window before a save and after the saved file was opened again,
// or empty.
QString vergleichen(const Anzeige& vorher, const Anzeige& nachher);

} // namespace Anzeigen
