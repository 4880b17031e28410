#pragma once

#include "base/Ergebnis.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTextStream;

// Copies of the files the editor replaces or removes, kept in the per-user data folder, and
// their listing. An index in the folder maps each copy to the path it came from
// (`Sicherungsindex`); the copies' names (`Kopienamen`), the locks (`Speichersperre`), the
// way back (`Wiederherstellung`) and clean-up (`Aufraeumen`) are units of their own.
namespace Sicherungen {

struct Sicherung
{
    QString pfad;     // the copy
    QString original; // where it came from
    QDateTime zeit;
    qint64 groesse = 0;
};

QString ordner();

// What a damaged index does to a copy that is to be made: it stops a save, which must not make
// a copy no index lists without need; a restore goes on, as it must keep what it replaces.
enum class Indexschaden { Aufhalten, Hinnehmen };

// Keeps a copy of the file's current bytes; nothing when the file does not exist, when backups
// are off or when the newest copy of that path holds the same bytes. Gives how many copies of
// the file it found that its index lacked (the index was removed, or of the wrong shape, since),
// which it has taken in.
Ergebnis<qsizetype> anlegen(const QString& original,
                            Indexschaden schaden = Indexschaden::Aufhalten);

// What a listing found: the copies, newest first, and how many of them it found in the folder
// that the index lacked (a save killed before its entry, a copy made while the index was
// damaged, an index removed by hand), which it has taken in.
struct Bestand
{
    QList<Sicherung> kopien;
    qsizetype aufgenommen = 0;
};
// Without a path the copies of every path. While the index is damaged, the copies are found by
// their names; those of a path are the ones named like it, and without a path, `original` is
// empty, as nothing tells where a copy came from.
Bestand erfassen(const QString& original = {});
// The copies alone.
QList<Sicherung> liste(const QString& original = {});
// What the user must know when the index cannot be read, of `original`'s copies or, without
// one, of any; nothing while it can.
std::optional<QString> indexschaden(const QString& original = {});
// What the user must know of copies a listing or a save took in; nothing when there were none.
std::optional<QString> indexnachtrag(qsizetype aufgenommen);

// One line a copy of `original`, newest first: path, time and size, tab-separated, and when
// `anhang` is given, what it says of the copy after another tab; a tab, a line break or a
// backslash in the path is written \\t, \\n, \\r or \\\\. Gives how many copies it took in.
qsizetype auflisten(const QString& original, QTextStream& aus,
                    const std::function<QString(const Sicherung&)>& anhang = {});

} // namespace Sicherungen
