#pragma once

#include <QString>

class QWidget;

// Renders windows offscreen into PNG files.
namespace Aufnahme {

// Saves the widget as it looks, under a drawn title bar with its caption.
void speichern(QWidget* fenster, const QString& datei);

} // namespace Aufnahme

class Hauptform;

// One function per picture; each gets the main window (with nothing open) and the output folder.
void aufnahmeHauptfenster(Hauptform& hauptform, const QString& ordner);
void aufnahmeRekord(Hauptform& hauptform, const QString& ordner);
