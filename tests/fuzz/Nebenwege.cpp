/*
 * Runs fuzz input through the backups, the changes file and the comparison, and returns the first
 * broken property as text. The first two work on real files in a temporary folder shared by all
 * inputs, and both empty the backups folder before they start. The setup therefore has to come
 * first, as it moves that folder to the test location. The comparison works on bytes in memory. An
 * empty result also covers input that leaves nothing to check, such as a kind without a rule.
 */
#include "Nebenwege.h"

#include "Speicherregeln.h"
#include "Vorlagen.h"

#include "app/cli/Aenderungslauf.h"
#include "app/files/Aufraeumen.h"
#include "app/files/Dispatch.h"
#include "app/files/Sicherungen.h"
#include "app/files/Sicherungsindex.h"
#include "app/files/Wiederherstellung.h"
#include "base/Daten.h"
#include "base/Vergleich.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace Nebenwege {
namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    // A file that cannot be opened gives the same empty result as an empty one.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void schreiben(const QString& pfad, QByteArrayView bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
}

// A folder of the process's own for the files the inputs work on.
const QTemporaryDir& spielordner()
{
    static QTemporaryDir ordner;
    if (!ordner.isValid()) qFatal("no temporary folder");
    return ordner;
}

// The backups folder as a new one: what one input left must not change the next one's run.
void sicherungenLeeren()
{
    // remove() clears a plain file standing at the folder's path, removeRecursively() a directory.
    QFile::remove(Sicherungen::ordner());
    QDir(Sicherungen::ordner()).removeRecursively();
}

bool imOrdner(const QString& pfad, const QString& ordner)
{
    // Only the direct parent counts, so a path in a subfolder fails. The canonical form resolves
    // links and "..", so a detour out of the folder is noticed.
    return QFileInfo(QFileInfo(pfad).absolutePath()).canonicalFilePath() ==
           QFileInfo(ordner).canonicalFilePath();
}

} // namespace

void einrichten()
{
    QStandardPaths::setTestModeEnabled(true);
    // Confirms that test mode took effect before anything is deleted, since each run removes this
    // folder with all its contents.
    if (!Sicherungen::ordner().contains(QLatin1String("qttest")))
        qFatal("the backups folder is the user's: %s", qPrintable(Sicherungen::ordner()));
}

QString sicherungsindex(QByteArrayView index)
{
    sicherungenLeeren();
    const QString original = spielordner().filePath(QStringLiteral("a.trk"));
    schreiben(original, "jetzt");
    const QString herkunft = Sicherungen::schluessel(original);
    const QString ordner = Sicherungen::ordner();
    QDir().mkpath(Sicherungen::indexordner());
    // Two copies carry the name of a.trk and one that of another file. Their contents differ from
    // each other and from "jetzt", so a restore that does nothing cannot pass for one that worked.
    for (const auto& [name, inhalt] : {std::pair{"a.20200101-000000-000.trk", "eins"},
                                       {"a.20210101-000000-000.trk", "zwei"},
                                       {"b.20200101-000000-000.trk", "fremd"}})
        schreiben(ordner + u'/' + QLatin1String(name), inhalt);
    // The "!" only chooses the place and is cut off: "!{}" writes {} to index.json in the backups
    // folder.
    const bool alt = index.startsWith('!');
    QByteArray json = QByteArray(index.sliced(alt ? 1 : 0).data(), index.size() - (alt ? 1 : 0));
    // The path as JSON writes it, without its quotes.
    const QByteArray pfadJson =
        QJsonDocument::fromVariant(QVariantList{herkunft}).toJson(QJsonDocument::Compact);
    // The one-element list prints as ["/t/a"], 8 characters; dropping two at each end leaves /t/a.
    // Going through JSON keeps backslashes and quotes in the path escaped, so the index stays
    // parseable where the input was.
    json.replace("@ORIGINAL@", pfadJson.mid(2, pfadJson.size() - 4));
    schreiben(alt ? ordner + QStringLiteral("/index.json") : Sicherungen::indexdatei(herkunft),
              json);

    const Sicherungen::Bestand eigene = Sicherungen::erfassen(original);
    const Sicherungen::Bestand jede = Sicherungen::erfassen();
    // The results are dropped: these calls only have to get through a damaged index without
    // crashing.
    Sicherungen::indexschaden(original);
    Sicherungen::indexschaden();
    for (const QList<Sicherungen::Sicherung>* liste : {&eigene.kopien, &jede.kopien})
        for (const Sicherungen::Sicherung& s : *liste)
            if (!imOrdner(s.pfad, ordner))
                return QStringLiteral("a listed copy lies outside the backups folder: ") + s.pfad;
    // A copy with no original named is accepted; only one that names a different file is a
    // violation.
    for (const Sicherungen::Sicherung& s : eigene.kopien)
        if (!s.original.isEmpty() && s.original != herkunft)
            return QStringLiteral("a copy of %1 is listed as one of %2").arg(herkunft, s.original);
    Sicherungen::aufraeumen(original);
    // Listed afresh, because clean-up may have removed copies that the earlier lists still name.
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(original)) {
        if (!imOrdner(s.pfad, ordner))
            return QStringLiteral("a copy left by clean-up lies outside the backups folder: ") +
                   s.pfad;
        if (s.original != herkunft) continue;
        // Read before the restore, so the expected bytes cannot be affected by it. A restore that
        // reports failure is no violation, and the break below ends the loop after one attempt.
        const QByteArray bytes = lesen(s.pfad);
        if (Sicherungen::wiederherstellen(s) && lesen(original) != bytes)
            return QStringLiteral("a restore of %1 did not put its bytes back").arg(s.pfad);
        break;
    }
    return {};
}

QString aenderungen(const Dateiart& art, QByteArrayView aenderungen)
{
    sicherungenLeeren();
    const Speicherregeln::Regel* regel = Speicherregeln::regel(art.endung);
    if (!regel) return {};
    const QDir ordner(spielordner().path());
    // The folder is shared with the index check and with earlier inputs, so their files are
    // removed first.
    for (const QString& name : ordner.entryList(QDir::Files))
        QFile::remove(ordner.filePath(name));
    const QString pfad = ordner.filePath(regel->dateiname);
    const QByteArray vorher = Vorlagen::vorlage(art.endung, 0);
    schreiben(pfad, vorher);
    const QString datei = ordner.filePath(QStringLiteral("changes.json"));
    schreiben(datei, aenderungen);
    // What the run says is not looked at: any words are its own business, its end is not.
    QString gesagt;
    QTextStream fehler(&gesagt);
    const int code = Aenderungslauf::anwenden(datei, pfad, fehler);
    if (code != 0 && code != 1) return QStringLiteral("--apply ended with %1").arg(code);
    // Exit code 1 promises an untouched file, so it is compared with the template byte for byte.
    // After 0 the contents are not checked, as any accepted change is valid.
    if (code == 1 && lesen(pfad) != vorher)
        return QStringLiteral("--apply refused the changes but changed the file");
    return {};
}

QString vergleich(const Dateiart& art, QByteArrayView eingabe)
{
    const Speicherregeln::Regel* regel = Speicherregeln::regel(art.endung);
    if (!regel || !art.auszug) return {};
    // With an odd size the second half gets the extra byte: 5 bytes split into 2 and 3.
    const QByteArrayView eins = eingabe.first(eingabe.size() / 2);
    const QByteArrayView zwei = eingabe.sliced(eingabe.size() / 2);
    const auto stand = [&](QByteArrayView bytes) {
        return Vergleich::ausBytes(bytes, regel->dateiname, art.auszug);
    };
    const Ergebnis<Vergleich::Stand> a = stand(eins);
    // Each half is read twice, so comparing a file with itself also shows a reading that is not
    // repeatable.
    const Ergebnis<Vergleich::Stand> a2 = stand(eins);
    const Ergebnis<Vergleich::Stand> b = stand(zwei);
    const Ergebnis<Vergleich::Stand> b2 = stand(zwei);
    if (!a || !b || !Vergleich::gleicheArt(*a, *b)) return {};
    if (!Vergleich::vergleichen(*a, *a2).keine())
        return QStringLiteral("the first file differs from itself: ") +
               Vergleich::zeilen(Vergleich::vergleichen(*a, *a2)).join(u'\n');
    if (!Vergleich::vergleichen(*b, *b2).keine())
        return QStringLiteral("the second file differs from itself: ") +
               Vergleich::zeilen(Vergleich::vergleichen(*b, *b2)).join(u'\n');
    // Only whether there are differences must agree; the differences themselves may read otherwise
    // when the sides are swapped.
    if (Vergleich::vergleichen(*a, *b).keine() != Vergleich::vergleichen(*b, *a).keine())
        return QStringLiteral("one way round the files differ, the other way round not");
    return {};
}

} // namespace Nebenwege
