#include "app/files/Sicherungsindex.h"

#include "app/files/Kopienamen.h"
#include "app/files/Speichersperre.h"
#include "base/Plattform.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace Sicherungen {
namespace {

// The index of the copies of every file before it was kept per file; taken over into the
// index folder on first use, and the index as a whole while it cannot be read.
QString alterIndexpfad()
{
    return ordner() + QStringLiteral("/index.json");
}

QString streuwert(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString indexfehler(const QString& datei, const QString& grund)
{
    return QCoreApplication::translate("Sicherungsindex", "cannot read the index %1: %2")
        .arg(QDir::toNativeSeparators(datei), grund);
}

Ergebnis<QJsonObject> jsonLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return Fehlschlag(indexfehler(pfad, datei.errorString()));
    QJsonParseError lesefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll(), &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError || !dokument.isObject())
        return Fehlschlag(indexfehler(
            pfad, lesefehler.error != QJsonParseError::NoError
                      ? lesefehler.errorString()
                      : QCoreApplication::translate("Sicherungsindex", "not an object")));
    return dokument.object();
}

// An index file's bytes in its place: under the index lock, so its temporary file has a fixed
// name that a killed writer's leftover cannot outlive (the next write takes it over), and its
// folder synced after the rename, so the entry outlives a power cut as the copy does.
Ergebnis<> indexAblegen(const QString& datei, const QByteArray& bytes)
{
    const QString neu = datei + QStringLiteral(".neu");
    QFile zwischen(neu);
    if (!zwischen.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fehlschlag(zwischen.errorString());
    if (zwischen.write(bytes) != bytes.size() || !zwischen.flush() ||
        !Plattform::aufPlatte(zwischen.handle())) {
        const QString grund = zwischen.errorString();
        zwischen.close();
        QFile::remove(neu);
        return Fehlschlag(grund);
    }
    zwischen.close();
    if (const Ergebnis<> ersetzt = Plattform::ersetzen(neu, datei); !ersetzt) {
        QFile::remove(neu);
        return ersetzt;
    }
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

// Where a copy was made that no index lists (the index was damaged then): the saves of files
// of that name look for such copies by name until they have taken them in.
QString ohneIndexMarke(const QString& dateiname)
{
    return indexordner() + u'/' + streuwert(dateiname) + QStringLiteral(".unindexed");
}

// The temporary files that writers of earlier versions, killed mid-write, left in the index
// folder (named like an index and six letters more); none that young, which may still be
// written.
bool verwaisteZwischendatei(const QFileInfo& datei)
{
    static const QRegularExpression muster(QStringLiteral(R"(\.json\.[A-Za-z0-9]{6}$)"));
    return muster.match(datei.fileName()).hasMatch() &&
           datei.lastModified().secsTo(QDateTime::currentDateTime()) > 3600;
}

} // namespace

bool ordnerAnlegen()
{
    if (QFileInfo(ordner()).isDir()) return true;
    if (!QDir().mkpath(ordner())) return false;
    QFile::setPermissions(ordner(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

QString indexordner()
{
    return ordner() + QStringLiteral("/index");
}

// Named by its file name, then by its whole path, so the indexes of every file of one name are
// found together (a copy's name tells only the file name).
QString indexdatei(const QString& herkunft)
{
    return indexordner() + u'/' + streuwert(QFileInfo(herkunft).fileName()) + u'-' +
           streuwert(herkunft) + QStringLiteral(".json");
}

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

Ergebnis<Eintrag> eintragLesen(const QString& datei, const QString& herkunft)
{
    const QFileInfo info(datei);
    if (!info.exists() && !info.isSymLink()) return Eintrag{herkunft, {}};
    const Ergebnis<QJsonObject> json = jsonLesen(datei);
    if (!json) return Fehlschlag(json.error());
    const QJsonValue original = json->value(QStringLiteral("original"));
    const QJsonValue kopien = json->value(QStringLiteral("copies"));
    if (!original.isString() || original.toString().isEmpty())
        return Fehlschlag(
            indexfehler(datei, QCoreApplication::translate("Sicherungsindex", "no original")));
    if (!kopien.isArray())
        return Fehlschlag(
            indexfehler(datei, QCoreApplication::translate("Sicherungsindex", "no copies")));
    Eintrag eintrag{original.toString(), {}};
    // The index is found by a hash of the path; the path written inside is trusted only where it
    // leads to this same index, or a damaged one would list, and restore, another file's copies.
    if (indexdatei(eintrag.original) != datei ||
        (!herkunft.isEmpty() && eintrag.original != herkunft))
        return Fehlschlag(indexfehler(
            datei, QCoreApplication::translate("Sicherungsindex",
                                               "it names %1, which is not the file it belongs to")
                       .arg(QDir::toNativeSeparators(eintrag.original))));
    for (const QJsonValue& kopie : kopien.toArray()) {
        // A name that is no copy's of ours is passed over where the copies are listed; one
        // that is no name at all is damage.
        if (!kopie.isString())
            return Fehlschlag(
                indexfehler(datei, QCoreApplication::translate("Sicherungsindex",
                                                               "a copy's name is not a text")));
        eintrag.kopien.append(kopie.toString());
    }
    return eintrag;
}

Ergebnis<> eintragSchreiben(const Eintrag& eintrag)
{
    const QString datei = indexdatei(eintrag.original);
    const auto fehler = [&datei](const QString& grund = {}) {
        return Fehlschlag(
            QCoreApplication::translate("Sicherungsindex", "cannot write the index %1")
                .arg(QDir::toNativeSeparators(datei)) +
            (grund.isEmpty() ? QString() : QStringLiteral(": ") + grund));
    };
    if (eintrag.kopien.isEmpty()) {
        if (!QFileInfo::exists(datei) || QFile::remove(datei)) return {};
        return fehler();
    }
    const QJsonObject json{{QStringLiteral("original"), eintrag.original},
                           {QStringLiteral("copies"), QJsonArray::fromStringList(eintrag.kopien)}};
    if (!QDir().mkpath(indexordner())) return fehler();
    if (const auto f = indexAblegen(datei, QJsonDocument(json).toJson()); !f)
        return fehler(f.error());
    return {};
}

Ergebnis<> alterIndexUebernehmen()
{
    if (!QFileInfo::exists(alterIndexpfad())) return {};
    const Ergebnis<Plattform::Sperre> alles = allesSperren();
    if (!alles) return Fehlschlag(alles.error());
    // Another process may have taken it over while this one waited.
    if (!QFileInfo::exists(alterIndexpfad())) return {};
    const Ergebnis<QJsonObject> alt = jsonLesen(alterIndexpfad());
    if (!alt) return Fehlschlag(alt.error());
    QHash<QString, QStringList> jeDatei;
    for (auto it = alt->begin(); it != alt->end(); ++it)
        jeDatei[it.value().toString()].append(it.key());
    for (auto it = jeDatei.cbegin(); it != jeDatei.cend(); ++it) {
        if (it.key().isEmpty()) continue;
        const Ergebnis<Plattform::Sperre> sperre = indexSperren(it.key());
        if (!sperre) return Fehlschlag(sperre.error());
        Ergebnis<Eintrag> eintrag = eintragLesen(indexdatei(it.key()), it.key());
        if (!eintrag) return Fehlschlag(eintrag.error());
        for (const QString& kopie : it.value())
            if (!eintrag->kopien.contains(kopie) && !stempelVon(kopie).isEmpty())
                eintrag->kopien.append(kopie);
        if (const auto f = eintragSchreiben(*eintrag); !f) return f;
    }
    if (!QFile::remove(alterIndexpfad()))
        return Fehlschlag(
            QCoreApplication::translate("Sicherungsindex", "cannot write the index %1")
                .arg(QDir::toNativeSeparators(alterIndexpfad())));
    return {};
}

Ergebnis<Geholt> eintragHolen(const QString& herkunft, bool suchen)
{
    const QString dateiname = QFileInfo(herkunft).fileName();
    const QString eigene = indexdatei(herkunft);
    Ergebnis<Eintrag> eintrag = eintragLesen(eigene, herkunft);
    if (!eintrag) return Fehlschlag(eintrag.error());
    Geholt geholt{*eintrag, 0};
    if (!suchen) return geholt;
    QSet<QString> bekannt(eintrag->kopien.cbegin(), eintrag->kopien.cend());
    for (const QString& datei : indexdateien(dateiname)) {
        if (datei == eigene) continue;
        const Ergebnis<Eintrag> anderer = eintragLesen(datei);
        // Whose copies another damaged index held is unknown: none is taken in.
        if (!anderer) return geholt;
        bekannt.unite(QSet<QString>(anderer->kopien.cbegin(), anderer->kopien.cend()));
    }
    for (const QString& kopie : kopienNachNamen(dateiname))
        if (!bekannt.contains(kopie)) {
            geholt.eintrag.kopien.append(kopie);
            ++geholt.aufgenommen;
        }
    if (geholt.aufgenommen > 0)
        if (const auto f = eintragSchreiben(geholt.eintrag); !f) return Fehlschlag(f.error());
    QFile::remove(ohneIndexMarke(dateiname));
    return geholt;
}

bool suchenNoetig(const QString& herkunft)
{
    return !QFileInfo::exists(indexdatei(herkunft)) ||
           QFileInfo::exists(ohneIndexMarke(QFileInfo(herkunft).fileName()));
}

void ohneIndexMarkieren(const QString& dateiname)
{
    QDir().mkpath(indexordner());
    QFile marke(ohneIndexMarke(dateiname));
    marke.open(QIODevice::WriteOnly);
}

QStringList indexdateien(const QString& dateiname)
{
    QStringList dateien;
    const QString anfang = dateiname.isEmpty() ? QString() : streuwert(dateiname) + u'-';
    for (const QString& name : namenIn(indexordner(), anfang)) {
        const QString pfad = indexordner() + u'/' + name;
        if (name.endsWith(QLatin1String(".json")))
            dateien.append(pfad);
        else if (dateiname.isEmpty() && verwaisteZwischendatei(QFileInfo(pfad)))
            QFile::remove(pfad);
    }
    return dateien;
}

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
            {stempel, Sicherung{kopie.filePath(), herkunft, zeitVon(stempel), kopie.size()}});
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

QList<Sicherung> nachNamen(const QString& herkunft)
{
    QList<std::pair<QString, QString>> kopien;
    for (const QString& kopie :
         kopienNachNamen(herkunft.isEmpty() ? QString() : QFileInfo(herkunft).fileName()))
        kopien.append({kopie, herkunft});
    return sicherungen(kopien);
}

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

Ergebnis<> lesbar(const QString& herkunft)
{
    if (QFileInfo::exists(alterIndexpfad()))
        if (const auto alt = jsonLesen(alterIndexpfad()); !alt) return Fehlschlag(alt.error());
    const QFileInfo ordnerInfo(indexordner());
    if (ordnerInfo.exists() && !ordnerInfo.isDir())
        return Fehlschlag(indexfehler(
            indexordner(), QCoreApplication::translate("Sicherungsindex", "it is not a folder")));
    const QStringList dateien =
        herkunft.isEmpty() ? indexdateien() : QStringList{indexdatei(herkunft)};
    for (const QString& datei : dateien)
        if (const auto eintrag = eintragLesen(datei, herkunft); !eintrag)
            return Fehlschlag(eintrag.error());
    return {};
}

} // namespace Sicherungen
