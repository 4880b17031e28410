#pragma once

class QApplication;

// What the editor, its tests and the tools set up the same way: names and the font.
namespace Anwendung {

void einrichten(QApplication& app);
// The program's pictures and blocks (icon, catalogue, ...) under ":/".
void ressourcenLaden();

} // namespace Anwendung
