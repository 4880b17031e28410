#pragma once

#include "base/Ergebnis.h"
#include "base/Plattformsperre.h"

#include <QString>

// The locks of the backups folder's `locks`, held by the operating system: one save of a file
// at a time, one writer of a file's index at a time, one pruning of all copies at a time, and
// the copies a restore is using. A process that dies lets go of its locks at once.
namespace Sicherungen {

// The folder of the locks.
QString sperrordner();

// The name of the lock of `original`'s saves, in the folder `locks` beside the copies; one for
// every spelling of the same file.
QString sperrname(const QString& original);

// The name of the lock of `original`'s index, beside that of its saves.
QString indexsperrname(const QString& original);
// The name of the lock of what concerns every file.
inline constexpr char16_t AllesSperrname[] = u"all.lock";

// A lock of the folder `locks`, by its file name there, waited for as long as a save may take.
// The failure names the lock (or its folder) and why it cannot be used; a lock another process
// keeps all that time is the failure `besetzt`.
Ergebnis<Plattform::Sperre> sperren(const QString& name, const QString& besetzt);

// One save of a file at a time, across processes: held from the check that the file is still
// what was read to its replace, so that another editor's save of the same file waits its turn
// and then finds the change. A save that cannot take it does not go on.
class Dateisperre
{
public:
    explicit Dateisperre(const QString& original);

    // Why the save may not go on: the turn never came, or the lock cannot be used at all.
    const Ergebnis<>& gehalten() const { return m_gehalten; }

private:
    Plattform::Sperre m_sperre;
    Ergebnis<> m_gehalten;
};

// Every read-and-write of one original's index happens while its lock is held, so two
// processes do not drop each other's entries; saves of other files are not held up by it.
Ergebnis<Plattform::Sperre> indexSperren(const QString& herkunft);
// Held while anything touches what concerns every file: the count of all copies' bytes, the
// pruning across files, the taking over of the one index of earlier versions.
Ergebnis<Plattform::Sperre> allesSperren();

// A copy a restore is reading, kept from clean-up for as long as the restore lives, in any
// process. Not held where the copy cannot be opened.
Plattform::Sperre kopieHalten(const QString& kopie);
// Whether a restore holds the copy now.
bool kopieGehalten(const QString& kopie);

} // namespace Sicherungen
