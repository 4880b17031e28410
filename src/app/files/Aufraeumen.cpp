#include "app/files/Aufraeumen.h"

#include "app/files/Einstellungen.h"
#include "app/files/Kopienamen.h"
#include "app/files/Sicherungen.h"
#include "app/files/Sicherungsindex.h"
#include "app/files/Speichersperre.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace Sicherungen {
namespace {

// The bytes all copies take, as last counted; kept beside the indexes so that a save need not
// look at every copy to know it. Read and written under the lock of all.
QString gesamtdatei()
{
    return indexordner() + QStringLiteral("/total");
}

qint64 gesamtZaehlen()
{
    qint64 summe = 0;
    QDirIterator kopien(ordner(), QDir::Files);
    while (kopien.hasNext()) {
        kopien.next();
        if (!stempelVon(kopien.fileName()).isEmpty()) summe += kopien.fileInfo().size();
    }
    return summe;
}

// Written plainly, neither synced nor read back: the count is a hint that a torn or lost write
// only makes counted anew, and every save writes it under the lock of all, which the syncs of a
// safe write would make every other save wait for.
void gesamtMerken(qint64 summe)
{
    QDir().mkpath(indexordner());
    QFile datei(gesamtdatei());
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(QByteArray::number(summe));
}

// The count as kept; none while it cannot be read, as in the moment another process writes it.
std::optional<qint64> gemerkt()
{
    QFile datei(gesamtdatei());
    bool zahl = false;
    const qint64 summe = datei.open(QIODevice::ReadOnly) ? datei.readAll().toLongLong(&zahl) : 0;
    if (zahl && summe >= 0) return summe;
    return std::nullopt;
}

// The count as kept, or counted anew when none is kept. Only under the lock of all: no one
// writes it then.
qint64 gesamt()
{
    if (const std::optional<qint64> summe = gemerkt()) return *summe;
    const qint64 gezaehlt = gesamtZaehlen();
    gesamtMerken(gezaehlt);
    return gezaehlt;
}

// Removes a copy unless a restore holds it.
bool entfernen(const QString& kopie)
{
    return !kopieGehalten(kopie) && QFile::remove(kopie);
}

// Copies of files since moved, renamed or deleted are kept for good, as they may be the last
// of a file; only when all copies together outgrow the bound do the oldest go, across all
// files, and never the newest copy of any path nor one a restore holds. A copy no index lists
// stays: nothing tells whether it is a file's last.
void gesamtBegrenzen()
{
    const qint64 grenze = Einstellungen::sicherungenGesamtgroesse();
    // Looked at first without the lock, so that a save below the bound waits for no one; a
    // count that cannot be read then is read again under the lock.
    if (const std::optional<qint64> summe = gemerkt(); summe && *summe <= grenze) return;
    const Ergebnis<Plattform::Sperre> alles = allesSperren();
    if (!alles || gesamt() <= grenze) return;
    // Counted anew: copies removed by hand made the kept count too high.
    qint64 summe = gesamtZaehlen();
    if (summe <= grenze) return gesamtMerken(summe);
    QList<Sicherung> entbehrlich;
    for (const QString& datei : indexdateien()) {
        const Ergebnis<Eintrag> eintrag = eintragLesen(datei);
        if (!eintrag) continue;
        const QList<Sicherung> kopien = sicherungen(*eintrag);
        entbehrlich.append(kopien.mid(1));
    }
    std::sort(entbehrlich.begin(), entbehrlich.end(),
              [](const Sicherung& a, const Sicherung& b) { return a.zeit < b.zeit; });
    QHash<QString, QStringList> entfernt; // the names gone, by original
    for (const Sicherung& kopie : std::as_const(entbehrlich)) {
        if (summe <= grenze) break;
        if (!entfernen(kopie.pfad)) continue;
        summe -= kopie.groesse;
        entfernt[kopie.original].append(QFileInfo(kopie.pfad).fileName());
    }
    // Each index read again under its own lock: a save of that file may have added to it.
    for (auto it = entfernt.cbegin(); it != entfernt.cend(); ++it) {
        const Ergebnis<Plattform::Sperre> sperre = indexSperren(it.key());
        if (!sperre) continue;
        Ergebnis<Eintrag> eintrag = eintragLesen(indexdatei(it.key()), it.key());
        if (!eintrag) continue;
        for (const QString& name : it.value())
            eintrag->kopien.removeOne(name);
        eintragSchreiben(*eintrag);
    }
    gesamtMerken(summe);
}

} // namespace

void hinzuzaehlen(qint64 bytes)
{
    if (!QFileInfo::exists(gesamtdatei())) return;
    if (const Ergebnis<Plattform::Sperre> alles = allesSperren(); alles)
        gesamtMerken(std::max<qint64>(0, gesamt() + bytes));
}

void aufraeumen(const QString& original)
{
    // Backups off means none are made, not that the ones there are thrown away.
    const int anzahl = Einstellungen::sicherungenBehalten();
    if (anzahl == 0 || !alterIndexUebernehmen()) return;
    const QString herkunft = schluessel(original);
    qint64 entfernt = 0;
    {
        const Ergebnis<Plattform::Sperre> sperre = indexSperren(herkunft);
        if (!sperre) return;
        Ergebnis<Eintrag> eintrag = eintragLesen(indexdatei(herkunft), herkunft);
        if (!eintrag) return;
        const qsizetype vorher = eintrag->kopien.size();
        const QList<Sicherung> vorhanden = sicherungen(*eintrag);
        QStringList bleiben;
        for (qsizetype i = 0; i < vorhanden.size(); ++i) {
            const QString& kopie = vorhanden.at(i).pfad;
            if (i < anzahl || !entfernen(kopie))
                bleiben.append(QFileInfo(kopie).fileName());
            else
                entfernt += vorhanden.at(i).groesse;
        }
        // Entries whose copy is gone (removed by hand) go as well.
        eintrag->kopien = bleiben;
        if (eintrag->kopien.size() != vorher) eintragSchreiben(*eintrag);
    }
    // The lock of all after the file's own is let go, as the pruning across files takes them in
    // that order.
    if (entfernt > 0) hinzuzaehlen(-entfernt);
    gesamtBegrenzen();
}

} // namespace Sicherungen
