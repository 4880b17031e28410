#pragma once

#include "base/Ergebnis.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

class QTextStream;

// Copies of the files the editor replaces or removes, kept in the per-user data folder, and
// their way back. An index in the folder maps each copy to the path it came from.
namespace Sicherungen {

struct Sicherung
{
    QString pfad;     // the copy
    QString original; // where it came from
    QDateTime zeit;
    qint64 groesse = 0;
};

QString ordner();

// Keeps a copy of the file's current bytes; nothing when the file does not exist, when backups
// are off or when the newest copy of that path holds the same bytes.
Ergebnis<> anlegen(const QString& original);
// Keeps the newest copies of that path, as many as the settings ask, and removes the older
// ones.
void aufraeumen(const QString& original);
// Newest first; without a path the copies of every path. While the index is damaged, the
// copies are found by their names; those of a path are the ones named like it, and without a
// path, `original` is empty, as nothing tells where a copy came from.
QList<Sicherung> liste(const QString& original = {});
// What the user must know when the index cannot be read, of `original`'s copies or, without
// one, of any; nothing while it can.
std::optional<QString> indexschaden(const QString& original = {});
// After `liste`: how many copies it found in the folder that the index lacked (a save killed
// before its entry, a copy made while the index was damaged, an index removed by hand), which
// it has taken in; nothing when there were none.
std::optional<QString> indexnachtrag();
// The original's file name, as a copy's name tells it; empty for a name this program does not
// make.
QString dateinameVon(const QString& kopie);
// Puts the copy's bytes back at its original path, after keeping a copy of what is there now.
Ergebnis<> wiederherstellen(const Sicherung& s);

// The same in two steps. The copy is read, and held back from clean-up, when the restore is
// made: whatever runs before it is carried out (the close question's Save, which keeps a backup
// and cleans up) can no longer take it away.
class Wiederherstellung
{
public:
    explicit Wiederherstellung(const Sicherung& s);
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung&) = delete;
    Wiederherstellung& operator=(const Wiederherstellung&) = delete;

    // Whether the copy can be restored, or why not. For a copy whose original is not known, a
    // whole sentence, as there is no file to name.
    const Ergebnis<>& moeglich() const { return m_moeglich; }
    Ergebnis<> ausfuehren() const;

private:
    Sicherung m_sicherung;
    QByteArray m_bytes;
    Ergebnis<> m_moeglich;
};
// The name of the lock of `original`'s saves, in the folder `locks` beside the copies; one for
// every spelling of the same file.
QString sperrname(const QString& original);

// One save of a file at a time, across processes: held from the check that the file is still
// what was read to its replace, so that another editor's save of the same file waits its turn
// and then finds the change. A lock left by a process that died is taken over.
class Dateisperre
{
public:
    explicit Dateisperre(const QString& original);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Why the turn never came; a lock that cannot be made at all (no data folder) stops
    // nothing, as then the backup says what is wrong.
    const Ergebnis<>& gehalten() const { return m_gehalten; }

private:
    std::unique_ptr<QLockFile> m_sperre;
    Ergebnis<> m_gehalten;
};

// One line a copy of `original`, newest first: path, time and size, tab-separated, and when
// `anhang` is given, what it says of the copy after another tab; a tab, a line break or a
// backslash in the path is written \\t, \\n, \\r or \\\\.
void auflisten(const QString& original, QTextStream& aus,
               const std::function<QString(const Sicherung&)>& anhang = {});

} // namespace Sicherungen
