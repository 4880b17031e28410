#pragma once

#include "base/Ergebnis.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>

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
