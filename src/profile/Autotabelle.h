#pragma once

#include "base/Ergebnis.h"
#include "profile/Autoliste.h"
#include "profile/Autotexte.h"

#include <array>

// The car table of one profile (`Autoliste` with `Autoanzahl` entries in use): the profile's
// own cars first, then whatever is appended after them. Item i of the profile window's list
// shows entry i, always; the table shortens while its profile is open only by an Undo of the
// car added last.
class Autotabelle
{
public:
    int Autoanzahl() const { return m_anzahl; }
    // Entry i, 0 <= i < Autoanzahl().
    const AutoDaten& Autoliste(int i) const { return m_autoliste[size_t(i)]; }
    bool hat(int i) const { return i >= 0 && i < m_anzahl; }
    // Every entry is in use: `anhaengen` would fail.
    bool voll() const { return m_anzahl >= AutolisteGroesse; }

    // Empties the table for the next profile.
    void leeren() { m_anzahl = 0; }
    // Puts a copy of the car into the next free entry and gives its index; fails, with the table
    // unchanged, when all entries are in use.
    Ergebnis<int> anhaengen(const AutoDaten& eintrag);
    // Whether an entry carries these three texts; letter case counts, so a car whose texts the
    // player retyped is a car of its own.
    bool enthaelt(const QString& langerName, const QString& texturen,
                  const QString& fahreigenschaften) const;
    // Changes the texts of entry i as OK of the car dialogs does (`Autotexte::uebernehmen`) and
    // gives the boxes as stored; fails when there is no such entry.
    Ergebnis<Autoboxen> texteSetzen(int i, const Autoboxen& boxen);
    // For Undo and Redo: entry i becomes `eintrag`, or the last entry goes; false when there is
    // no such entry.
    bool setzen(int i, const AutoDaten& eintrag);
    bool letztesEntfernen();

private:
    std::array<AutoDaten, AutolisteGroesse> m_autoliste;
    int m_anzahl = 0;
};
