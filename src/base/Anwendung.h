#pragma once

#include <QFont>
#include <QLatin1String>

class QApplication;

// What the editor, its tests and the tools set up the same way: names and the font.
namespace Anwendung {

// The application's and the organisation's name: the settings store and the data folder
// are filed under it.
constexpr QLatin1String Name("Brevanto-Editor");

// Sets the style and the font: the one the player's desktop gives, or the designed one where
// the desktop gives none of its own.
void einrichten(QApplication& app);
// The font every designed size is measured for: with it, layout units give today's pixels.
QFont entworfeneSchrift();
// The names settings and the data folder (the backups) are filed under; window-less runs too.
void namenSetzen();
// From here on, Qt's own warnings about the session the process runs in (no runtime folder,
// the platform plugin's notes) are dropped: a window-less run's standard error carries the
// editor's words alone. Every other message of Qt still goes out.
void ohneSitzungsmeldungen();
// The program's pictures and blocks (icon, catalogue, ...) under ":/".
void ressourcenLaden();

} // namespace Anwendung
