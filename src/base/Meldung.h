#pragma once

#include <QString>

class QWidget;

// Plain message boxes with exactly the given texts; an empty title means none of its own.
namespace Meldung {

void zeigen(QWidget* besitzer, const QString& text, const QString& titel = {});

enum class Antwort { Ja, Nein, Abbrechen };
// Yes, No and Cancel, no title of its own.
Antwort frage(QWidget* besitzer, const QString& text);

} // namespace Meldung
