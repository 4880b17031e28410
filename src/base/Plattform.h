#pragma once

#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>
#include <optional>

// What the editor does differently on Windows, in one place: the console, the command line,
// fonts, the platform plugin, path separators and letter case, the running editor and files held
// by others.
// Elsewhere the code is the same on every system; the code page stays with the texts.
namespace Plattform {

// The command line with the program's name first, as argv has it but without losing a letter:
// on Windows from the UTF-16 command line, elsewhere argv in the local encoding.
QStringList argumente(int argc, char* argv[]);
// The program's name as the user types it: without ".exe" or ".com" on Windows.
QString programmname(const QString& argument0);

// Whether the program expands * and ? in its file arguments itself: Windows' shells hand them
// over as typed, where a Unix shell has expanded them already.
bool platzhalterSelbst();

// Standard output and error of a window-less run reach the console it was started from.
void konsoleAnhaengen();
// Whether standard output (1) or error (2) is a console, which takes characters rather than
// bytes. Never on Linux, whose terminals read the UTF-8 the program writes.
bool istKonsole(int strom);
// Writes all of `bytes` to standard output (1) or error (2), or says why not.
Ergebnis<> schreiben(int strom, QByteArrayView bytes);
// Writes `text` to a console as wide characters, or says why not.
Ergebnis<> konsoleSchreiben(int strom, QStringView text);

// Whether `strom` (stdout or stderr) is a terminal a person reads, not a file, pipe or device.
bool terminal(std::FILE* strom);
// Lets a run that never shows its window go without a display.
void ohneAnzeige();
// Stand-ins for the faces the designed controls are measured for, where they are missing.
void schriftenEinrichten();
// The font the player's desktop gives programs (a theme's, a larger text size); none where it
// gives only the system's standard.
std::optional<QFont> desktopschrift();

// Whether a name in a folder, with `zusatz` more characters of a name made beside it (a
// temporary file's ending, a copy's time stamp), fits the file system's limit of one name: 255
// bytes on Linux, 255 UTF-16 units on Windows.
bool namePasst(const QString& name, int zusatz = 0);
// The characters that separate a path's parts, each as a regular expression's bracket takes
// it: "/", and on Windows the backslash too.
QString trennzeichenKlasse();

// After a rename or link in `ordner`: the folder's entries reach the disk, so that after a power
// cut the new name, and not only the file's bytes, is there: on Windows by flushing the
// folder's own handle, for a rename not made by `ersetzen`, which writes its own through.
Ergebnis<> ordnerSichern(const QString& ordner);

// The file's bytes on the disk, not only in the system's cache.
bool aufPlatte(int handle);
// Renames `von` over `nach` so that the new name is on the disk when it returns: the folder
// synced after the rename on Linux, written through (`MOVEFILE_WRITE_THROUGH`) on Windows.
Ergebnis<> ersetzen(const QString& von, const QString& nach);

// What tells one state of a file from another without reading it: the file itself (device and
// number), its size and the time of its last write. Empty where it cannot be told.
QByteArray abdruck(const QString& pfad);
// The same of an open file, by its handle (`QFileDevice::handle()`).
QByteArray abdruck(int handle);

// Where the last directory separator of `pfad` is ('/', and on Windows '\\' too), or -1.
qsizetype letzterTrenner(const QString& pfad);

// Whether two paths name the same file as the system compares names: on Windows in any letter
// case.
bool gleichePfade(const QString& a, const QString& b);

// Tells the installer and the uninstaller that an editor runs, for as long as this process
// lives.
void laufAnkuendigen();
// The name by which they look for it.
inline constexpr char16_t LaufName[] = u"BrevantoFileEditorRunning";

// Whether another program holds `pfad` open so that it cannot be replaced or removed, as the
// game does with its files while it runs. False where the system has no such locks.
bool vonAnderemGehalten(const QString& pfad);

} // namespace Plattform
