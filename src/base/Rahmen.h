#pragma once

#include <functional>

class QWidget;
class QMdiSubWindow;

// How an editor's reader shows its window without knowing the frame: the main window
// registers itself here at start.
namespace Rahmen {

using Anzeiger = std::function<QMdiSubWindow*(QWidget*)>;

void registrieren(QWidget* hauptfenster, Anzeiger anzeiger);
void abmelden();

// Puts the window into the frame and shows it; a top-level window when no frame is registered.
void zeigen(QWidget* fenster);
// The outer size of an editor window, in layout units.
void aussenGroesse(QWidget* fenster, int breite, int hoehe);
// The owner of modal dialogs: the main window, or none.
QWidget* hauptfenster();

} // namespace Rahmen
