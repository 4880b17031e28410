#pragma once

#include <QString>

#include <functional>

class QPainter;
class QWidget;

// Renders windows offscreen into PNG files.
namespace Aufnahme {

// Saves the widget as it looks, under a drawn title bar with its caption.
void speichern(QWidget* fenster, const QString& datei);
// The same, with `darueber` painting more onto the widget's picture (a menu open over it).
void speichern(QWidget* fenster, const QString& datei,
               const std::function<void(QPainter&)>& darueber);

} // namespace Aufnahme

class Hauptform;

// Opens a temporary copy of the sample profile in the main window; false when it cannot.
bool beispielprofilOeffnen(Hauptform& hauptform);

// The pictures of the windows: each file of this folder registers the ones it renders,
// `const Register<Bild>::Anmeldung anmeldung({aufnahmeRekord});`. Each gets the main window
// (with nothing open) and the output folder.
struct Bild
{
    void (*aufnehmen)(Hauptform& hauptform, const QString& ordner);
};
