#pragma once

class QApplication;

// What the editor, its tests and the tools set up the same way: names and the font.
namespace Anwendung {

void einrichten(QApplication& app);
// The names settings and the data folder (the backups) are filed under; window-less runs too.
void namenSetzen();
// The program's pictures and blocks (icon, catalogue, ...) under ":/".
void ressourcenLaden();

} // namespace Anwendung
