#pragma once

#include <QTemporaryDir>

#include <memory>

// A desktop theme that gives programs a font of its own, as KDE's, GNOME's or qt6ct's font
// setting does: qt6ct with a settings file of ours. Set up before the QApplication exists, in
// a process of its own; nothing of the user's desktop settings is read.
namespace Themenschrift {

// The face the theme gives: another one than the designed face, and a wider one.
inline constexpr char Familie[] = "DejaVu Sans";

// Points the process's platform theme at qt6ct with `punkte` points; the folder holds its
// settings and must live as long as the application.
std::unique_ptr<QTemporaryDir> einrichten(int punkte);

} // namespace Themenschrift
