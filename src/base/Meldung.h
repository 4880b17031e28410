#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Plain message boxes with exactly the given texts; an empty title means none of its own.
namespace Meldung {

void zeigen(QWidget* besitzer, const QString& text, const QString& titel = {});

// What a records, replay or profile file too damaged to show is refused with.
inline QString nichtKorrekt()
{
    return QStringLiteral("This File is not correct!");
}

enum class Antwort { Ja, Nein, Abbrechen };
// Yes, No and Cancel, no title of its own.
Antwort frage(QWidget* besitzer, const QString& text);
// Yes and No, no title of its own; No is the default, so a hasty Enter replaces nothing.
bool jaNein(QWidget* besitzer, const QString& text);

// Answers without a user, unset while a user sits at the window: asked with what the box would
// show instead of showing it; NoButton lets the real box be shown. Tests set it, and so does
// the window-less --apply, which prints each message instead.
struct Anfrage
{
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe;
};
using Testantwort = std::function<QMessageBox::StandardButton(const Anfrage&)>;
void testantwortSetzen(Testantwort antwort);

} // namespace Meldung
