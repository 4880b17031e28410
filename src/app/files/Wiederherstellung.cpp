/*
 * Restores a backup in two steps: the constructor locks the copy and reads it into memory, and
 * `ausfuehren` later writes those bytes over the original. An obstacle met in the first step is
 * kept in `m_moeglich` and returned by the second, which then touches nothing.
 */
#include "app/files/Wiederherstellung.h"

#include "app/files/Dateizugriff.h"
#include "app/files/Kopienamen.h"
#include "app/files/Speichersperre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Sicherungen {

Ergebnis<> wiederherstellen(const Sicherung& s)
{
    const Wiederherstellung wiederherstellung(s);
    return wiederherstellung.ausfuehren();
}

Wiederherstellung::Wiederherstellung(const Sicherung& s) : m_sicherung(s)
{
    if (s.original.isEmpty()) {
        m_moeglich =
            Fehlschlag(QCoreApplication::translate(
                           "Wiederherstellung", "The index of the backups is damaged, so nothing "
                                                "says which folder \"%1\" came from: open that "
                                                "file, then restore its copy.")
                           .arg(dateinameVon(s.pfad)));
        return;
    }
    // Held before it is read, so that no clean-up removes it between.
    m_gehalten = kopieHalten(s.pfad);
    QFile kopie(s.pfad);
    if (kopie.open(QIODevice::ReadOnly)) m_bytes = kopie.readAll();
    // Checks both, as a read can fail after a successful open and leave only part of the bytes. An
    // empty copy passes.
    if (!kopie.isOpen() || kopie.error() != QFileDevice::NoError) {
        m_moeglich = Fehlschlag(
            QCoreApplication::translate("Wiederherstellung", "could not read the backup %1: %2")
                .arg(QDir::toNativeSeparators(s.pfad), kopie.errorString()));
        // With nothing to restore, clean-up need not spare the copy.
        m_gehalten.freigeben();
    }
}

Ergebnis<> Wiederherstellung::ausfuehren() const
{
    if (!m_moeglich) return m_moeglich;
    // Held until the return, so no other save comes between keeping the current file and replacing
    // it.
    const Dateisperre sperre(m_sicherung.original);
    if (!sperre.gehalten()) return sperre.gehalten();
    // Even from a damaged index the restore keeps what it replaces, by name only.
    if (const auto f = anlegen(m_sicherung.original, Indexschaden::Hinnehmen); !f)
        return Fehlschlag(f.error());
    if (const auto f = Dateizugriff::schreiben(m_sicherung.original, m_bytes); !f)
        return Fehlschlag(
            QCoreApplication::translate("Wiederherstellung", "could not restore the backup: %1")
                .arg(f.error()));
    return {};
}

} // namespace Sicherungen
