#pragma once

#include "app/files/Sicherungen.h"
#include "base/Ergebnis.h"
#include "base/Plattformsperre.h"

#include <QByteArray>

// Putting a copy back at its original path.
namespace Sicherungen {

// Puts the copy's bytes back at its original path, after keeping a copy of what is there now.
Ergebnis<> wiederherstellen(const Sicherung& s);

// The same in two steps. The copy is read, and held back from clean-up, when the restore is
// made: whatever runs before it is carried out (the close question's Save, which keeps a backup
// and cleans up) can no longer take it away, in this process or another.
class Wiederherstellung
{
public:
    explicit Wiederherstellung(const Sicherung& s);

    // Whether the copy can be restored, or why not. For a copy whose original is not known, a
    // whole sentence, as there is no file to name.
    const Ergebnis<>& moeglich() const { return m_moeglich; }
    Ergebnis<> ausfuehren() const;

private:
    Sicherung m_sicherung;
    QByteArray m_bytes;
    Ergebnis<> m_moeglich;
    Plattform::Sperre m_gehalten;
};

} // namespace Sicherungen
