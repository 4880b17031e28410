#pragma once

#include "base/Ergebnis.h"

#include <QString>

#include <cstdint>

namespace Plattform {

// A lock the operating system holds for this process on one file, and frees the moment the
// process ends, however it ends: an open file description's lock on Linux, `LockFileEx` on
// Windows. A lock file is never removed, so nothing is ever stale and nothing has to guess.
// It locks one byte far past any file's end, so it neither stops nor changes a read or write of
// the file's own bytes; a copy that a restore reads can be held this way too.
class Sperre
{
public:
    enum class Art { Exklusiv, Geteilt };

    Sperre() = default;
    ~Sperre();
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    // Takes the lock of the file at `pfad`, waiting at most `wartezeit` milliseconds for the
    // process that holds it (0: only tries). `anlegen`: a missing file is made (the lock files);
    // otherwise it must be there (a copy). The failure is why the file cannot be used at all; a
    // lock held elsewhere all the time is a Sperre that `gehalten()` says is not held.
    static Ergebnis<Sperre> nehmen(const QString& pfad, int wartezeit, Art art = Art::Exklusiv,
                                   bool anlegen = true);

    bool gehalten() const { return m_gehalten; }
    void freigeben();

private:
    std::intptr_t m_griff = -1;
    bool m_gehalten = false;
};

} // namespace Plattform
