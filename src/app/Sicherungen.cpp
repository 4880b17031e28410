#include "app/Sicherungen.h"

#include "app/Dateizugriff.h"
#include "app/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace Sicherungen {
namespace {

const QString Zeitformat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

QString indexpfad()
{
    return ordner() + QStringLiteral("/index.json");
}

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
// names the files that clean-up removes, so nothing but a plain name of ours is taken from it.
QRegularExpressionMatch kopienamenteile(const QString& name)
{
    static const QRegularExpression muster(
        QStringLiteral(R"(^[^/\\]*\.(\d{8}-\d{6}-\d{3})(\.[^./\\]*)?$)"));
    return muster.match(name);
}

// The time stamp inside a copy's name; empty for a name this program does not make.
QString stempelVon(const QString& name)
{
    return kopienamenteile(name).captured(1);
}

// The base name, the time, then the suffix, so the copies of one file sort by time.
QString kopiename(const QString& dateiname, const QString& stempel)
{
    const qsizetype punkt = dateiname.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0) return dateiname + QLatin1Char('.') + stempel;
    return dateiname.left(punkt) + QLatin1Char('.') + stempel + dateiname.mid(punkt);
}

// A missing index is an empty one; an unreadable one is a failure, so that no write replaces
// what it knew of the copies.
Ergebnis<QJsonObject> indexLesen()
{
    QFile datei(indexpfad());
    if (!datei.exists()) return QJsonObject();
    if (!datei.open(QIODevice::ReadOnly))
        return Fehlschlag(
            QStringLiteral("cannot read the index %1: %2").arg(indexpfad(), datei.errorString()));
    QJsonParseError lesefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll(), &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError || !dokument.isObject())
        return Fehlschlag(QStringLiteral("cannot read the index %1: %2")
                              .arg(indexpfad(), lesefehler.error != QJsonParseError::NoError
                                                    ? lesefehler.errorString()
                                                    : QStringLiteral("not an object")));
    return dokument.object();
}

Ergebnis<> indexSchreiben(const QJsonObject& index)
{
    if (const auto f = Dateizugriff::schreiben(indexpfad(), QJsonDocument(index).toJson()); !f)
        return Fehlschlag(
            QStringLiteral("cannot write the index %1: %2").arg(indexpfad(), f.error()));
    return {};
}

// The copies of `original` (every copy when empty) whose files are there, newest first.
QList<Sicherung> eintraege(const QJsonObject& index, const QString& original)
{
    QList<std::pair<QString, Sicherung>> gefunden;
    const QDir kopien(ordner());
    for (auto it = index.begin(); it != index.end(); ++it) {
        const QString herkunft = it.value().toString();
        const QString stempel = stempelVon(it.key());
        if (stempel.isEmpty() || (!original.isEmpty() && herkunft != original)) continue;
        const QFileInfo kopie(kopien.filePath(it.key()));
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

// Without a readable index: the copies in the folder, by their names. The name tells the
// original's file name, not its folder: only for a known original (`herkunft`) are its copies
// those named like it; without one, every copy is listed and none knows its original.
QList<Sicherung> nachNamen(const QString& herkunft)
{
    const QString name = QFileInfo(herkunft).fileName();
    QJsonObject gefunden;
    for (const QString& kopie : QDir(ordner()).entryList(QDir::Files)) {
        const QString original = dateinameVon(kopie);
        if (!original.isEmpty() && (herkunft.isEmpty() || original == name))
            gefunden.insert(kopie, herkunft);
    }
    return eintraege(gefunden, herkunft);
}

// A name no copy has yet, and later than the newest copy of the same path, so the order of a
// path's copies holds even when the clock goes back.
QString freierName(const QString& dateiname, const QJsonObject& index, const QList<Sicherung>& alte)
{
    QDateTime zeit = QDateTime::currentDateTime();
    if (!alte.isEmpty() && zeit <= alte.first().zeit) zeit = alte.first().zeit.addMSecs(1);
    QString name = kopiename(dateiname, zeit.toString(Zeitformat));
    while (index.contains(name) || QFileInfo::exists(QDir(ordner()).filePath(name))) {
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
    Ergebnis<QJsonObject> index = indexLesen();
    if (!index && !ohneIndex) return sicherungsfehler(index.error());
    const QString herkunft = schluessel(original);
    const QList<Sicherung> alte = index ? eintraege(*index, herkunft) : nachNamen(herkunft);
    QFile datei(original);
    const QByteArray jetzt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError)
        return sicherungsfehler(QStringLiteral("cannot read ") + original);
    if (!alte.isEmpty() && gleicherInhalt(alte.first(), jetzt)) return {};

    if (!QDir().mkpath(ordner()))
        return sicherungsfehler(QStringLiteral("cannot create the folder ") + ordner());
    const QString name =
        freierName(QFileInfo(herkunft).fileName(), index.value_or(QJsonObject()), alte);
    const QString kopie = QDir(ordner()).filePath(name);
    if (const auto f = Dateizugriff::schreiben(kopie, jetzt); !f)
        return sicherungsfehler(QStringLiteral("cannot write %1: %2").arg(kopie, f.error()));
    // The damaged index stays as it is; the copy's name is enough for the listing by names.
    if (!index) return {};
    index->insert(name, herkunft);
    if (const auto f = indexSchreiben(*index); !f) {
        QFile::remove(kopie);
        return sicherungsfehler(f.error());
    }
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
    Ergebnis<QJsonObject> index = indexLesen();
    if (!index) return;
    const QString herkunft = schluessel(original);
    bool geaendert = false;
    const QList<Sicherung> alle = eintraege(*index, herkunft);
    for (qsizetype i = anzahl; i < alle.size(); ++i) {
        if (gehalten().contains(alle.at(i).pfad) || !QFile::remove(alle.at(i).pfad)) continue;
        index->remove(QFileInfo(alle.at(i).pfad).fileName());
        geaendert = true;
    }
    // Entries whose copy is gone (removed by hand) go as well.
    for (const QString& name : index->keys()) {
        if (index->value(name).toString() == herkunft &&
            !QFileInfo::exists(QDir(ordner()).filePath(name))) {
            index->remove(name);
            geaendert = true;
        }
    }
    if (geaendert) indexSchreiben(*index);
}

QList<Sicherung> liste(const QString& original)
{
    const Ergebnis<QJsonObject> index = indexLesen();
    return index ? eintraege(*index, schluessel(original)) : nachNamen(schluessel(original));
}

std::optional<QString> indexschaden()
{
    const Ergebnis<QJsonObject> index = indexLesen();
    if (index) return std::nullopt;
    return QStringLiteral("The index of the backups is damaged, so the copies are found by their "
                          "names: ") +
           index.error();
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
        m_moeglich = Fehlschlag(
            QStringLiteral("could not read the backup %1: %2").arg(s.pfad, kopie.errorString()));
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
    // Even from a damaged index the restore keeps what it replaces, by name only.
    if (const auto f = kopieren(m_sicherung.original, true); !f) return f;
    if (const auto f = Dateizugriff::schreiben(m_sicherung.original, m_bytes); !f)
        return Fehlschlag(QStringLiteral("could not restore the backup: ") + f.error());
    return {};
}

void auflisten(const QString& original, QTextStream& aus,
               const std::function<QString(const Sicherung&)>& anhang)
{
    for (const Sicherung& s : liste(original)) {
        // With its offset, so the time says the same wherever it is read.
        const QDateTime zeit = s.zeit.toOffsetFromUtc(s.zeit.offsetFromUtc());
        aus << s.pfad << '\t' << zeit.toString(Qt::ISODateWithMs) << '\t' << s.groesse;
        if (anhang) aus << '\t' << anhang(s);
        aus << '\n';
    }
}

} // namespace Sicherungen
