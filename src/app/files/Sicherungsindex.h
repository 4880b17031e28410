#pragma once

#include "app/files/Sicherungen.h"
#include "base/Ergebnis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The index of the backups: one small JSON file per original in `index/`, so a save reads and
// writes only what concerns its own file. Each says where its copies came from and names them.
namespace Sicherungen {

// The backups' folder, made private when this program makes it: the copies are the user's.
bool ordnerAnlegen();
QString indexordner();
// The index of one original (`herkunft`, as `schluessel` gives it).
QString indexdatei(const QString& herkunft);
// The path a file is known by in the index: absolute, and canonical as far as it exists.
QString schluessel(const QString& pfad);

// What one file's index holds: where the copies came from, and their names.
struct Eintrag
{
    QString original;
    QStringList kopien;
};

// A missing index is an empty one of `herkunft`; an unreadable one, one of the wrong shape or
// one whose original is not the file it was found for (`herkunft`, when given) is a failure,
// so that no write replaces what it knew of the copies and no copy is taken for another file's.
Ergebnis<Eintrag> eintragLesen(const QString& datei, const QString& herkunft = {});
// Writes the index of `eintrag.original`, or removes it when it names no copy. The caller holds
// that original's index lock.
Ergebnis<> eintragSchreiben(const Eintrag& eintrag);

// Moves the entries of the one index of earlier versions into the index of each file, and then
// removes it. A damaged one stays as it is and is the failure of every step that needs it.
Ergebnis<> alterIndexUebernehmen();

// The index of `herkunft` and how many copies it took in. `suchen`: with every copy named like
// it that no index lists taken in, such as one made while the index was damaged or removed, or
// left by a save of an earlier version killed before its entry. The caller holds the index lock.
struct Geholt
{
    Eintrag eintrag;
    qsizetype aufgenommen = 0;
};
Ergebnis<Geholt> eintragHolen(const QString& herkunft, bool suchen);
// Whether a save of `herkunft` must look for copies by name: a file without an index of its own
// (saved for the first time, or its index removed), or a name with copies no index lists.
bool suchenNoetig(const QString& herkunft);
// Marks that a copy of `dateiname` was made that no index lists (the index was damaged then).
void ohneIndexMarkieren(const QString& dateiname);

// The index files of every original, or of the originals named `dateiname`.
QStringList indexdateien(const QString& dateiname = {});

// The copies named, with their origins, whose files are there, newest first.
QList<Sicherung> sicherungen(const QList<std::pair<QString, QString>>& kopien);
QList<Sicherung> sicherungen(const Eintrag& eintrag);
// Without a readable index: the copies in the folder, by their names. The name tells the
// original's file name, not its folder: only for a known original (`herkunft`) are its copies
// those named like it; without one, every copy is listed and none knows its original.
QList<Sicherung> nachNamen(const QString& herkunft);
// Every copy: those the indexes list with their originals, then those none lists, without.
Ergebnis<QList<Sicherung>> alle();
// Whether the index can be read: of `herkunft`, or without one as a whole.
Ergebnis<> lesbar(const QString& herkunft);

} // namespace Sicherungen
