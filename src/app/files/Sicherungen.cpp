#include "app/files/Sicherungen.h"

#include "app/files/Dateizugriff.h"
#include "app/files/Einstellungen.h"
#include "base/Plattform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace Sicherungen {
namespace {

const QString Zeitformat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// How long a save waits for another one of the same file, or for the index: a save takes
// milliseconds, so only a process that hangs keeps it longer.
constexpr int Wartezeit = 10000;

// The index of the copies of every file before it was kept per file; taken over into the
// index folder on first use, and the index as a whole while it cannot be read.
QString alterIndexpfad()
{
    return ordner() + QStringLiteral("/index.json");
}

// One small index per file, so a save reads and writes only what concerns its own file.
QString indexordner()
{
    return ordner() + QStringLiteral("/index");
}

QString sperrordner()
{
    return ordner() + QStringLiteral("/locks");
}

QString streuwert(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The index of one original: named by its file name, then by its whole path, so the indexes of
// every file of one name are found together (a copy's name tells only the file name).
QString indexdatei(const QString& herkunft)
{
    return indexordner() + u'/' + streuwert(QFileInfo(herkunft).fileName()) + u'-' +
           streuwert(herkunft) + QStringLiteral(".json");
}

// The backups' folder, made private when this program makes it: the copies are the user's.
bool ordnerAnlegen()
{
    if (QFileInfo(ordner()).isDir()) return true;
    if (!QDir().mkpath(ordner())) return false;
    QFile::setPermissions(ordner(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// A lock in the backups' folder, made when the folder can be made; none otherwise.
std::unique_ptr<QLockFile> sperre(const QString& name)
{
    if (!ordnerAnlegen() || !QDir().mkpath(sperrordner())) return nullptr;
    return std::make_unique<QLockFile>(sperrordner() + u'/' + name);
}

// Every read-and-write of the index happens while this is held, so two processes saving
// different files do not drop each other's entries.
class Indexsperre
{
public:
    Indexsperre() : m_sperre(sperre(QStringLiteral("index.lock")))
    {
        m_gehalten = m_sperre && m_sperre->tryLock(Wartezeit);
    }
    ~Indexsperre()
    {
        if (m_gehalten) m_sperre->unlock();
    }
    Indexsperre(const Indexsperre&) = delete;
    Indexsperre& operator=(const Indexsperre&) = delete;
    bool gehalten() const { return m_gehalten; }

private:
    std::unique_ptr<QLockFile> m_sperre;
    bool m_gehalten = false;
};

// The copies a restore is using, which clean-up leaves alone.
QStringList& gehalten()
{
    static QStringList kopien;
    return kopien;
}

Fehlschlag sicherungsfehler(const QString& grund)
{
    return Fehlschlag(QStringLiteral("could not keep a backup: ") + grund);
}

// A copy's name: the original's base name, the time stamp, the original's suffix. The index
// names the files that clean-up removes, so nothing but a plain name of ours is taken from it:
// no separator (on Windows the backslash is one; elsewhere it is a letter of a name).
QRegularExpressionMatch kopienamenteile(const QString& name)
{
#ifdef Q_OS_WIN
    static const QRegularExpression muster(
        QStringLiteral(R"(^[^/\\]*\.(\d{8}-\d{6}-\d{3})(\.[^./\\]*)?$)"));
#else
    static const QRegularExpression muster(
        QStringLiteral(R"(^[^/]*\.(\d{8}-\d{6}-\d{3})(\.[^./]*)?$)"));
#endif
    return muster.match(name);
}

// The time stamp inside a copy's name; empty for a name this program does not make.
QString stempelVon(const QString& name)
{
    return kopienamenteile(name).captured(1);
}

// Whether a copy's name fits the file system's limit for one name, with the room the
// temporary file of its safe write needs beside it.
bool passt(const QString& name)
{
#ifdef Q_OS_WIN
    return name.size() + 7 <= 255;
#else
    return QFile::encodeName(name).size() + 7 <= 255;
#endif
}

// The base name, the time, then the suffix, so the copies of one file sort by time. A name too
// long for that keeps as much of its base as fits: the index says where the copy came from.
QString kopiename(const QString& dateiname, const QString& stempel)
{
    const qsizetype punkt = dateiname.lastIndexOf(QLatin1Char('.'));
    QString basis = punkt < 0 ? dateiname : dateiname.left(punkt);
    QString endung = punkt < 0 ? QString() : dateiname.mid(punkt);
    const auto name = [&]() -> QString { return basis + QLatin1Char('.') + stempel + endung; };
    while (!passt(name()) && !basis.isEmpty())
        basis.chop(basis.size() > 1 && basis.back().isLowSurrogate() ? 2 : 1);
    while (!passt(name()) && endung.size() > 1)
        endung.chop(endung.size() > 2 && endung.back().isLowSurrogate() ? 2 : 1);
    return name();
}

Ergebnis<QJsonObject> jsonLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Fehlschlag(QStringLiteral("cannot read the index %1: %2")
                              .arg(QDir::toNativeSeparators(pfad), datei.errorString()));
    QJsonParseError lesefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll(), &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError || !dokument.isObject())
        return Fehlschlag(
            QStringLiteral("cannot read the index %1: %2")
                .arg(QDir::toNativeSeparators(pfad), lesefehler.error != QJsonParseError::NoError
                                                         ? lesefehler.errorString()
                                                         : QStringLiteral("not an object")));
    return dokument.object();
}

// What one file's index holds: where the copies came from, and their names.
struct Eintrag
{
    QString original;
    QStringList kopien;
};

// A missing index is an empty one; an unreadable one is a failure, so that no write replaces
// what it knew of the copies.
Ergebnis<Eintrag> eintragLesen(const QString& datei, const QString& herkunft = {})
{
    if (!QFileInfo::exists(datei)) return Eintrag{herkunft, {}};
    const Ergebnis<QJsonObject> json = jsonLesen(datei);
    if (!json) return Fehlschlag(json.error());
    Eintrag eintrag{json->value(QStringLiteral("original")).toString(), {}};
    for (const QJsonValue& kopie : json->value(QStringLiteral("copies")).toArray())
        eintrag.kopien.append(kopie.toString());
    if (eintrag.original.isEmpty())
        return Fehlschlag(QStringLiteral("cannot read the index %1: no original")
                              .arg(QDir::toNativeSeparators(datei)));
    return eintrag;
}

Ergebnis<> eintragSchreiben(const Eintrag& eintrag)
{
    const QString datei = indexdatei(eintrag.original);
    if (eintrag.kopien.isEmpty()) {
        if (!QFileInfo::exists(datei) || QFile::remove(datei)) return {};
        return Fehlschlag(
            QStringLiteral("cannot write the index %1").arg(QDir::toNativeSeparators(datei)));
    }
    const QJsonObject json{{QStringLiteral("original"), eintrag.original},
                           {QStringLiteral("copies"), QJsonArray::fromStringList(eintrag.kopien)}};
    if (!QDir().mkpath(indexordner()))
        return Fehlschlag(
            QStringLiteral("cannot write the index %1").arg(QDir::toNativeSeparators(datei)));
    if (const auto f = Dateizugriff::schreiben(datei, QJsonDocument(json).toJson()); !f)
        return Fehlschlag(QStringLiteral("cannot write the index %1: %2")
                              .arg(QDir::toNativeSeparators(datei), f.error()));
    return {};
}

// Moves the entries of the one index of earlier versions into the index of each file, and then
// removes it. A damaged one stays as it is and is the failure of every step that needs it.
Ergebnis<> alterIndexUebernehmen()
{
    if (!QFileInfo::exists(alterIndexpfad())) return {};
    const Ergebnis<QJsonObject> alt = jsonLesen(alterIndexpfad());
    if (!alt) return Fehlschlag(alt.error());
    QHash<QString, QStringList> jeDatei;
    for (auto it = alt->begin(); it != alt->end(); ++it)
        jeDatei[it.value().toString()].append(it.key());
    for (auto it = jeDatei.cbegin(); it != jeDatei.cend(); ++it) {
        if (it.key().isEmpty()) continue;
        Ergebnis<Eintrag> eintrag = eintragLesen(indexdatei(it.key()), it.key());
        if (!eintrag) return Fehlschlag(eintrag.error());
        for (const QString& kopie : it.value())
            if (!eintrag->kopien.contains(kopie)) eintrag->kopien.append(kopie);
        if (const auto f = eintragSchreiben(*eintrag); !f) return f;
    }
    if (!QFile::remove(alterIndexpfad()))
        return Fehlschlag(QStringLiteral("cannot write the index %1")
                              .arg(QDir::toNativeSeparators(alterIndexpfad())));
    return {};
}

// The names of the plain files in `ordner` that start with `anfang`, unsorted: the folder may
// hold the copies of every file ever saved, and only a few are wanted.
QStringList namenIn(const QString& ordner, const QString& anfang)
{
    QStringList namen;
    QDirIterator eintraege(ordner, QDir::Files | QDir::Hidden | QDir::System);
    while (eintraege.hasNext()) {
        eintraege.next();
        const QString name = eintraege.fileName();
        if (name.startsWith(anfang)) namen.append(name);
    }
    return namen;
}

// The index files of every original, or of the originals named `dateiname`.
QStringList indexdateien(const QString& dateiname = {})
{
    QStringList dateien;
    const QString anfang = dateiname.isEmpty() ? QString() : streuwert(dateiname) + u'-';
    for (const QString& name : namenIn(indexordner(), anfang))
        if (name.endsWith(QLatin1String(".json"))) dateien.append(indexordner() + u'/' + name);
    return dateien;
}

// The copies in the folder by their names: of the files named `dateiname`, or every copy.
QStringList kopienNachNamen(const QString& dateiname = {})
{
    // A copy's name begins with the original's base name and a dot.
    const qsizetype punkt = dateiname.lastIndexOf(u'.');
    const QString anfang =
        dateiname.isEmpty() ? QString() : (punkt < 0 ? dateiname : dateiname.left(punkt)) + u'.';
    QStringList gefunden;
    for (const QString& kopie : namenIn(ordner(), anfang)) {
        const QString original = dateinameVon(kopie);
        if (!original.isEmpty() && (dateiname.isEmpty() || original == dateiname))
            gefunden.append(kopie);
    }
    return gefunden;
}

// How many copies the last look at the index found that it lacked, for the user's notice.
qsizetype& aufgenommen()
{
    static qsizetype anzahl = 0;
    return anzahl;
}

// Where a copy was made that no index lists (the index was damaged then): the saves of files
// of that name look for such copies by name until they have taken them in.
QString ohneIndexMarke(const QString& dateiname)
{
    return indexordner() + u'/' + streuwert(dateiname) + QStringLiteral(".unindexed");
}

// The index of `herkunft`. `suchen`: with every copy named like it that no index lists taken
// in, such as one made while the index was damaged, or left by a save of an earlier version
// killed before its entry.
Ergebnis<Eintrag> eintragHolen(const QString& herkunft, bool suchen)
{
    if (const auto f = alterIndexUebernehmen(); !f) return Fehlschlag(f.error());
    const QString dateiname = QFileInfo(herkunft).fileName();
    const QString eigene = indexdatei(herkunft);
    Ergebnis<Eintrag> eintrag = eintragLesen(eigene, herkunft);
    if (!eintrag || !suchen) return eintrag;
    QSet<QString> bekannt(eintrag->kopien.cbegin(), eintrag->kopien.cend());
    for (const QString& datei : indexdateien(dateiname)) {
        if (datei == eigene) continue;
        const Ergebnis<Eintrag> anderer = eintragLesen(datei);
        // Whose copies another damaged index held is unknown: none is taken in.
        if (!anderer) return eintrag;
        bekannt.unite(QSet<QString>(anderer->kopien.cbegin(), anderer->kopien.cend()));
    }
    qsizetype neu = 0;
    for (const QString& kopie : kopienNachNamen(dateiname))
        if (!bekannt.contains(kopie)) {
            eintrag->kopien.append(kopie);
            ++neu;
        }
    if (neu > 0) {
        if (const auto f = eintragSchreiben(*eintrag); !f) return Fehlschlag(f.error());
        aufgenommen() += neu;
    }
    QFile::remove(ohneIndexMarke(dateiname));
    return eintrag;
}

// Whether a save of `herkunft` must look for copies by name: a file without an index of its own
// (saved for the first time, or its index removed), or a name with copies no index lists.
bool suchenNoetig(const QString& herkunft)
{
    return !QFileInfo::exists(indexdatei(herkunft)) ||
           QFileInfo::exists(ohneIndexMarke(QFileInfo(herkunft).fileName()));
}

// The copies named, with `original` as their origin, whose files are there, newest first.
QList<Sicherung> sicherungen(const QList<std::pair<QString, QString>>& kopien)
{
    QList<std::pair<QString, Sicherung>> gefunden;
    const QDir ordnerDerKopien(ordner());
    for (const auto& [name, herkunft] : kopien) {
        const QString stempel = stempelVon(name);
        if (stempel.isEmpty()) continue;
        const QFileInfo kopie(ordnerDerKopien.filePath(name));
        if (!kopie.isFile()) continue;
        gefunden.append(
            {stempel, Sicherung{kopie.filePath(), herkunft,
                                QDateTime::fromString(stempel, Zeitformat), kopie.size()}});
    }
    // The stamps have a fixed width, so their text order is their time order.
    std::sort(gefunden.begin(), gefunden.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.pfad > b.second.pfad;
    });
    QList<Sicherung> ergebnis;
    for (const auto& [stempel, s] : gefunden)
        ergebnis.append(s);
    return ergebnis;
}

QList<Sicherung> sicherungen(const Eintrag& eintrag)
{
    QList<std::pair<QString, QString>> kopien;
    for (const QString& kopie : eintrag.kopien)
        kopien.append({kopie, eintrag.original});
    return sicherungen(kopien);
}

// Without a readable index: the copies in the folder, by their names. The name tells the
// original's file name, not its folder: only for a known original (`herkunft`) are its copies
// those named like it; without one, every copy is listed and none knows its original.
QList<Sicherung> nachNamen(const QString& herkunft)
{
    QList<std::pair<QString, QString>> kopien;
    for (const QString& kopie :
         kopienNachNamen(herkunft.isEmpty() ? QString() : QFileInfo(herkunft).fileName()))
        kopien.append({kopie, herkunft});
    return sicherungen(kopien);
}

// Every copy: those the indexes list with their originals, then those none lists, without.
Ergebnis<QList<Sicherung>> alle()
{
    if (const auto f = alterIndexUebernehmen(); !f) return Fehlschlag(f.error());
    QList<std::pair<QString, QString>> kopien;
    QSet<QString> bekannt;
    for (const QString& datei : indexdateien()) {
        const Ergebnis<Eintrag> eintrag = eintragLesen(datei);
        if (!eintrag) return Fehlschlag(eintrag.error());
        for (const QString& kopie : eintrag->kopien) {
            kopien.append({kopie, eintrag->original});
            bekannt.insert(kopie);
        }
    }
    for (const QString& kopie : kopienNachNamen())
        if (!bekannt.contains(kopie)) kopien.append({kopie, QString()});
    return sicherungen(kopien);
}

// The bytes all copies take, as last counted; kept beside the indexes so that a save need not
// look at every copy to know it.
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

void gesamtMerken(qint64 summe)
{
    QDir().mkpath(indexordner());
    Dateizugriff::schreiben(gesamtdatei(), QByteArray::number(summe));
}

// The count as kept, or counted anew when none is kept.
qint64 gesamt()
{
    QFile datei(gesamtdatei());
    bool zahl = false;
    const qint64 summe = datei.open(QIODevice::ReadOnly) ? datei.readAll().toLongLong(&zahl) : 0;
    if (zahl && summe >= 0) return summe;
    const qint64 gezaehlt = gesamtZaehlen();
    gesamtMerken(gezaehlt);
    return gezaehlt;
}

// Copies of files since moved, renamed or deleted are kept for good, as they may be the last
// of a file; only when all copies together outgrow the bound do the oldest go, across all
// files, and never the newest copy of any path nor one a restore holds. A copy no index lists
// stays: nothing tells whether it is a file's last.
void gesamtBegrenzen()
{
    const qint64 grenze = Einstellungen::sicherungenGesamtgroesse();
    if (gesamt() <= grenze) return;
    // Counted anew: copies removed by hand made the kept count too high.
    qint64 summe = gesamtZaehlen();
    if (summe <= grenze) return gesamtMerken(summe);
    QList<std::pair<Sicherung, QString>> entbehrlich; // the copy and its index file
    QHash<QString, Eintrag> eintraege;
    for (const QString& datei : indexdateien()) {
        const Ergebnis<Eintrag> eintrag = eintragLesen(datei);
        if (!eintrag) continue;
        eintraege.insert(datei, *eintrag);
        const QList<Sicherung> kopien = sicherungen(*eintrag);
        for (qsizetype i = 1; i < kopien.size(); ++i)
            entbehrlich.append({kopien.at(i), datei});
    }
    std::sort(entbehrlich.begin(), entbehrlich.end(),
              [](const auto& a, const auto& b) { return a.first.zeit < b.first.zeit; });
    QSet<QString> geaendert;
    for (const auto& [kopie, datei] : std::as_const(entbehrlich)) {
        if (summe <= grenze) break;
        if (gehalten().contains(kopie.pfad) || !QFile::remove(kopie.pfad)) continue;
        summe -= kopie.groesse;
        eintraege[datei].kopien.removeOne(QFileInfo(kopie.pfad).fileName());
        geaendert.insert(datei);
    }
    for (const QString& datei : std::as_const(geaendert))
        eintragSchreiben(eintraege.value(datei));
    gesamtMerken(summe);
}

// A name no copy has yet, and later than the newest copy of the same path, so the order of a
// path's copies holds even when the clock goes back.
QString freierName(const QString& dateiname, const QList<Sicherung>& alte)
{
    QDateTime zeit = QDateTime::currentDateTime();
    if (!alte.isEmpty() && zeit <= alte.first().zeit) zeit = alte.first().zeit.addMSecs(1);
    QString name = kopiename(dateiname, zeit.toString(Zeitformat));
    while (QFileInfo::exists(QDir(ordner()).filePath(name))) {
        zeit = zeit.addMSecs(1);
        name = kopiename(dateiname, zeit.toString(Zeitformat));
    }
    return name;
}

// The path a file is known by in the index: absolute, and canonical as far as it exists.
QString schluessel(const QString& pfad)
{
    if (pfad.isEmpty()) return {};
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    if (!kanonisch.isEmpty()) return kanonisch;
    const QString verzeichnis = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (verzeichnis.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
    return verzeichnis + QLatin1Char('/') + info.fileName();
}

bool gleicherInhalt(const Sicherung& kopie, const QByteArray& bytes)
{
    if (kopie.groesse != bytes.size()) return false;
    QFile datei(kopie.pfad);
    return datei.open(QIODevice::ReadOnly) && Dateizugriff::vergleichen(datei, bytes);
}

// Keeps a copy of the file's current bytes. `ohneIndex`: a damaged index does not stop it.
Ergebnis<> kopieren(const QString& original, bool ohneIndex)
{
    if (Einstellungen::sicherungenBehalten() == 0 || !QFileInfo(original).isFile()) return {};
    if (!ordnerAnlegen())
        return sicherungsfehler(QStringLiteral("cannot create the folder ") +
                                QDir::toNativeSeparators(ordner()));
    const Indexsperre indexsperre;
    if (!indexsperre.gehalten())
        return sicherungsfehler(QStringLiteral("the index %1 is in use by another save")
                                    .arg(QDir::toNativeSeparators(indexordner())));
    const QString herkunft = schluessel(original);
    Ergebnis<Eintrag> eintrag = eintragHolen(herkunft, suchenNoetig(herkunft));
    if (!eintrag && !ohneIndex) return sicherungsfehler(eintrag.error());
    const QList<Sicherung> alte = eintrag ? sicherungen(*eintrag) : nachNamen(herkunft);
    QFile datei(original);
    const QByteArray jetzt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError)
        return Plattform::vonAnderemGehalten(original)
                   ? Fehlschlag(Dateizugriff::grund(original, datei.errorString()))
                   : sicherungsfehler(QStringLiteral("cannot read ") +
                                      QDir::toNativeSeparators(original));
    if (!alte.isEmpty() && gleicherInhalt(alte.first(), jetzt)) return {};

    const QString dateiname = QFileInfo(herkunft).fileName();
    const QString name = freierName(dateiname, alte);
    const QString kopie = QDir(ordner()).filePath(name);
    // The entry comes first: a save killed before its copy is written leaves an entry without
    // a file, which the listing passes over and clean-up removes, and never a copy no index
    // lists.
    if (eintrag) {
        eintrag->kopien.append(name);
        if (const auto f = eintragSchreiben(*eintrag); !f) return sicherungsfehler(f.error());
    } else {
        // The damaged index stays as it is; the copy's name is enough for the listing by names,
        // and the mark tells the saves after the mend to take it in.
        QDir().mkpath(indexordner());
        QFile marke(ohneIndexMarke(dateiname));
        marke.open(QIODevice::WriteOnly);
    }
    if (const auto f = Dateizugriff::schreiben(kopie, jetzt); !f) {
        if (eintrag) {
            eintrag->kopien.removeLast();
            eintragSchreiben(*eintrag);
        }
        return sicherungsfehler(
            QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(kopie), f.error()));
    }
    // No more readable than the file itself; its owner (this user) keeps reading and pruning it.
    QFile::setPermissions(kopie, QFile::permissions(original) | QFileDevice::ReadOwner |
                                     QFileDevice::WriteOwner);
    if (QFileInfo::exists(gesamtdatei())) gesamtMerken(gesamt() + jetzt.size());
    return {};
}

// Whether the index can be read: of `herkunft`, or without one as a whole.
Ergebnis<> lesbar(const QString& herkunft)
{
    if (QFileInfo::exists(alterIndexpfad()))
        if (const auto alt = jsonLesen(alterIndexpfad()); !alt) return Fehlschlag(alt.error());
    const QStringList dateien =
        herkunft.isEmpty() ? indexdateien() : QStringList{indexdatei(herkunft)};
    for (const QString& datei : dateien)
        if (const auto eintrag = eintragLesen(datei, herkunft); !eintrag)
            return Fehlschlag(eintrag.error());
    return {};
}

} // namespace

QString ordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

Ergebnis<> anlegen(const QString& original)
{
    return kopieren(original, false);
}

void aufraeumen(const QString& original)
{
    // Backups off means none are made, not that the ones there are thrown away.
    const int anzahl = Einstellungen::sicherungenBehalten();
    if (anzahl == 0) return;
    const Indexsperre indexsperre;
    if (!indexsperre.gehalten() || !alterIndexUebernehmen()) return;
    const QString herkunft = schluessel(original);
    Ergebnis<Eintrag> eintrag = eintragLesen(indexdatei(herkunft), herkunft);
    if (!eintrag) return;
    const qsizetype vorher = eintrag->kopien.size();
    const QList<Sicherung> vorhanden = sicherungen(*eintrag);
    QStringList bleiben;
    qint64 entfernt = 0;
    for (qsizetype i = 0; i < vorhanden.size(); ++i) {
        const QString& kopie = vorhanden.at(i).pfad;
        if (i < anzahl || gehalten().contains(kopie) || !QFile::remove(kopie))
            bleiben.append(QFileInfo(kopie).fileName());
        else
            entfernt += vorhanden.at(i).groesse;
    }
    // Entries whose copy is gone (removed by hand) go as well.
    eintrag->kopien = bleiben;
    if (eintrag->kopien.size() != vorher) eintragSchreiben(*eintrag);
    if (entfernt > 0 && QFileInfo::exists(gesamtdatei()))
        gesamtMerken(std::max<qint64>(0, gesamt() - entfernt));
    gesamtBegrenzen();
}

QList<Sicherung> liste(const QString& original)
{
    aufgenommen() = 0;
    const QString herkunft = schluessel(original);
    const Indexsperre indexsperre;
    // Without the lock nothing is taken in, and the names tell what there is.
    if (!indexsperre.gehalten()) return nachNamen(herkunft);
    if (herkunft.isEmpty()) {
        const Ergebnis<QList<Sicherung>> jede = alle();
        return jede ? *jede : nachNamen(herkunft);
    }
    const Ergebnis<Eintrag> eintrag = eintragHolen(herkunft, true);
    return eintrag ? sicherungen(*eintrag) : nachNamen(herkunft);
}

std::optional<QString> indexschaden(const QString& original)
{
    const Ergebnis<> ok = lesbar(schluessel(original));
    if (ok) return std::nullopt;
    return QStringLiteral("The index of the backups is damaged, so the copies are found by their "
                          "names: ") +
           ok.error();
}

std::optional<QString> indexnachtrag()
{
    if (aufgenommen() == 0) return std::nullopt;
    return QStringLiteral("%1 copies were missing from the index of the backups; they are listed "
                          "now.")
        .arg(aufgenommen());
}

QString dateinameVon(const QString& kopie)
{
    const QRegularExpressionMatch teile = kopienamenteile(QFileInfo(kopie).fileName());
    if (!teile.hasMatch()) return {};
    return teile.captured(0).left(teile.capturedStart(1) - 1) + teile.captured(2);
}

Ergebnis<> wiederherstellen(const Sicherung& s)
{
    const Wiederherstellung wiederherstellung(s);
    return wiederherstellung.ausfuehren();
}

Wiederherstellung::Wiederherstellung(const Sicherung& s) : m_sicherung(s)
{
    if (s.original.isEmpty()) {
        m_moeglich = Fehlschlag(QStringLiteral("The index of the backups is damaged, so nothing "
                                               "says which folder \"%1\" came from: open that "
                                               "file, then restore its copy.")
                                    .arg(dateinameVon(s.pfad)));
        return;
    }
    QFile kopie(s.pfad);
    if (kopie.open(QIODevice::ReadOnly)) m_bytes = kopie.readAll();
    if (!kopie.isOpen() || kopie.error() != QFileDevice::NoError) {
        m_moeglich = Fehlschlag(QStringLiteral("could not read the backup %1: %2")
                                    .arg(QDir::toNativeSeparators(s.pfad), kopie.errorString()));
        return;
    }
    gehalten().append(s.pfad);
}

Wiederherstellung::~Wiederherstellung()
{
    if (m_moeglich) gehalten().removeOne(m_sicherung.pfad);
}

Ergebnis<> Wiederherstellung::ausfuehren() const
{
    if (!m_moeglich) return m_moeglich;
    const Dateisperre sperre(m_sicherung.original);
    if (!sperre.gehalten()) return sperre.gehalten();
    // Even from a damaged index the restore keeps what it replaces, by name only.
    if (const auto f = kopieren(m_sicherung.original, true); !f) return f;
    if (const auto f = Dateizugriff::schreiben(m_sicherung.original, m_bytes); !f)
        return Fehlschlag(QStringLiteral("could not restore the backup: ") + f.error());
    return {};
}

QString sperrname(const QString& original)
{
    // Named by the path the index knows the file by, so every spelling of one file meets here.
    const QByteArray name =
        QCryptographicHash::hash(schluessel(original).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QString::fromLatin1(name) + QStringLiteral(".lock");
}

Dateisperre::Dateisperre(const QString& original)
{
    m_sperre = sperre(sperrname(original));
    if (!m_sperre || m_sperre->tryLock(Wartezeit)) return;
    if (m_sperre->error() == QLockFile::LockFailedError)
        m_gehalten = Fehlschlag(QStringLiteral("another save of this file has not finished"));
    m_sperre.reset();
}

Dateisperre::~Dateisperre()
{
    if (m_sperre) m_sperre->unlock();
}

namespace {

// A path on one line of its own field: a tab, a line break or a backslash in a name is written
// as the shell's printf reads it back (\t, \n, \r, \\).
QString zeilenfest(QString pfad)
{
    pfad.replace(u'\\', QStringLiteral("\\\\"));
    pfad.replace(u'\t', QStringLiteral("\\t"));
    pfad.replace(u'\n', QStringLiteral("\\n"));
    pfad.replace(u'\r', QStringLiteral("\\r"));
    return pfad;
}

} // namespace

void auflisten(const QString& original, QTextStream& aus,
               const std::function<QString(const Sicherung&)>& anhang)
{
    for (const Sicherung& s : liste(original)) {
        // With its offset, so the time says the same wherever it is read.
        const QDateTime zeit = s.zeit.toOffsetFromUtc(s.zeit.offsetFromUtc());
        // Escaped first: a Windows name holds no control character, and its separators are
        // shown as Windows writes them, not doubled.
        aus << QDir::toNativeSeparators(zeilenfest(s.pfad)) << '\t'
            << zeit.toString(Qt::ISODateWithMs) << '\t' << s.groesse;
        if (anhang) aus << '\t' << anhang(s);
        aus << '\n';
    }
}

} // namespace Sicherungen
