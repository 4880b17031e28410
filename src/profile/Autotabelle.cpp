/*
 * Keeps the cars in a fixed array whose first m_anzahl entries are in use; cars come and go at
 * that end, so the indexes of the others stay put. Lookups and changes here are bounded by
 * m_anzahl, since emptying the table resets the count alone and leaves old cars in the array.
 */
#include "profile/Autotabelle.h"

#include <QCoreApplication>

Ergebnis<int> Autotabelle::anhaengen(const AutoDaten& eintrag)
{
    if (m_anzahl < 0 || voll())
        return Fehlschlag(
            QCoreApplication::translate("Autotabelle", "more cars than the table holds"));
    m_autoliste[size_t(m_anzahl)] = eintrag;
    return m_anzahl++;
}

bool Autotabelle::enthaelt(const QString& langerName, const QString& texturen,
                           const QString& fahreigenschaften) const
{
    for (int i = 0; i < m_anzahl; ++i) {
        const AutoDaten& eintrag = m_autoliste[size_t(i)];
        if (eintrag.LangerName == langerName && eintrag.Texturen == texturen &&
            eintrag.Fahreigenschaften == fahreigenschaften)
            return true;
    }
    return false;
}

Ergebnis<Autoboxen> Autotabelle::texteSetzen(int i, const Autoboxen& boxen)
{
    if (!hat(i))
        return Fehlschlag(
            QCoreApplication::translate("Autotabelle", "the table has no car %1").arg(i));
    return Autotexte::uebernehmen(boxen, m_autoliste[size_t(i)]);
}

bool Autotabelle::setzen(int i, const AutoDaten& eintrag)
{
    if (!hat(i)) return false;
    m_autoliste[size_t(i)] = eintrag;
    return true;
}

bool Autotabelle::letztesEntfernen()
{
    if (m_anzahl <= 0) return false;
    // The count drops first: with 5 cars, entry 4 is cleared and lets go of its texts and record.
    m_autoliste[size_t(--m_anzahl)] = {};
    return true;
}
