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

// One function per picture; each gets the main window (with nothing open) and the output folder.
void aufnahmeHauptfenster(Hauptform& hauptform, const QString& ordner);
void aufnahmeRekord(Hauptform& hauptform, const QString& ordner);
void aufnahmeProfil(Hauptform& hauptform, const QString& ordner);
void aufnahmeAutoNeu(Hauptform& hauptform, const QString& ordner);
void aufnahmeAutoBearbeiten(Hauptform& hauptform, const QString& ordner);
void aufnahmeInfo(Hauptform& hauptform, const QString& ordner);
void aufnahmeAnleitung(Hauptform& hauptform, const QString& ordner);
void aufnahmeReplay(Hauptform& hauptform, const QString& ordner);
void aufnahmeFahreigenschaften(Hauptform& hauptform, const QString& ordner);
void aufnahmeWiederherstellen(Hauptform& hauptform, const QString& ordner);
void aufnahmeBearbeiten(Hauptform& hauptform, const QString& ordner);
