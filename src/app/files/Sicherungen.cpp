#include "app/files/Sicherungen.h"

#include "app/files/Aufraeumen.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Einstellungen.h"
#include "app/files/Kopienamen.h"
#include "app/files/Sicherungsindex.h"
#include "app/files/Speichersperre.h"
#include "base/Plattform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace Sicherungen {
namespace {

Fehlschlag sicherungsfehler(const QString& grund)
{
    return Fehlschlag(
        QCoreApplication::translate("Sicherungen", "could not keep a backup: %1").arg(grund));
}

bool gleicherInhalt(const Sicherung& kopie, const QByteArray& bytes)
{
    if (kopie.groesse != bytes.size()) return false;
    QFile datei(kopie.pfad);
    return datei.open(QIODevice::ReadOnly) && Dateizugriff::vergleichen(datei, bytes);
}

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

QString ordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

Ergebnis<qsizetype> anlegen(const QString& original, Indexschaden schaden)
{
    if (Einstellungen::sicherungenBehalten() == 0 || !QFileInfo(original).isFile()) return 0;
    if (!ordnerAnlegen())
        return sicherungsfehler(
            QCoreApplication::translate("Sicherungen", "cannot create the folder %1")
                .arg(QDir::toNativeSeparators(ordner())));
    const Ergebnis<> uebernommen = alterIndexUebernehmen();
    if (!uebernommen && schaden == Indexschaden::Aufhalten)
        return sicherungsfehler(uebernommen.error());
    const QString herkunft = schluessel(original);
    qint64 neu = 0;
    qsizetype aufgenommen = 0;
    {
        const Ergebnis<Plattform::Sperre> sperre = indexSperren(herkunft);
        if (!sperre) return sicherungsfehler(sperre.error());
        Ergebnis<Geholt> geholt = uebernommen ? eintragHolen(herkunft, suchenNoetig(herkunft))
                                              : Ergebnis<Geholt>(Fehlschlag(uebernommen.error()));
        if (!geholt && schaden == Indexschaden::Aufhalten) return sicherungsfehler(geholt.error());
        if (geholt) aufgenommen = geholt->aufgenommen;
        const QList<Sicherung> alte = geholt ? sicherungen(geholt->eintrag) : nachNamen(herkunft);
        QFile datei(original);
        const QByteArray jetzt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
        if (!datei.isOpen() || datei.error() != QFileDevice::NoError)
            return Plattform::vonAnderemGehalten(original)
                       ? Fehlschlag(Dateizugriff::grund(original, datei.errorString()))
                       : sicherungsfehler(
                             QCoreApplication::translate("Sicherungen", "cannot read %1")
                                 .arg(QDir::toNativeSeparators(original)));
        if (!alte.isEmpty() && gleicherInhalt(alte.first(), jetzt)) return aufgenommen;

        const QString dateiname = QFileInfo(herkunft).fileName();
        const QString name =
            freierName(ordner(), dateiname, alte.isEmpty() ? QDateTime() : alte.first().zeit);
        const QString kopie = QDir(ordner()).filePath(name);
        // The entry comes first: a save killed before its copy is written leaves an entry
        // without a file, which the listing passes over and clean-up removes, and never a copy
        // no index lists.
        if (geholt) {
            geholt->eintrag.kopien.append(name);
            if (const auto f = eintragSchreiben(geholt->eintrag); !f)
                return sicherungsfehler(f.error());
        } else {
            // The damaged index stays as it is; the copy's name is enough for the listing by
            // names, and the mark tells the saves after the mend to take it in.
            ohneIndexMarkieren(dateiname);
        }
        if (const auto f = Dateizugriff::schreiben(kopie, jetzt); !f) {
            if (geholt) {
                geholt->eintrag.kopien.removeLast();
                eintragSchreiben(geholt->eintrag);
            }
            return sicherungsfehler(
                QCoreApplication::translate("Sicherungen", "cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(kopie), f.error()));
        }
        // No more readable than the file itself; its owner (this user) keeps reading and
        // pruning it.
        QFile::setPermissions(kopie, QFile::permissions(original) | QFileDevice::ReadOwner |
                                         QFileDevice::WriteOwner);
        neu = jetzt.size();
    }
    hinzuzaehlen(neu);
    return aufgenommen;
}

Bestand erfassen(const QString& original)
{
    const QString herkunft = schluessel(original);
    if (herkunft.isEmpty()) {
        const Ergebnis<QList<Sicherung>> jede = alle();
        return {jede ? *jede : nachNamen(herkunft), 0};
    }
    if (!alterIndexUebernehmen()) return {nachNamen(herkunft), 0};
    const Ergebnis<Plattform::Sperre> sperre = indexSperren(herkunft);
    // Without the lock nothing is taken in, and the names tell what there is.
    if (!sperre) return {nachNamen(herkunft), 0};
    const Ergebnis<Geholt> geholt = eintragHolen(herkunft, true);
    if (!geholt) return {nachNamen(herkunft), 0};
    return {sicherungen(geholt->eintrag), geholt->aufgenommen};
}

QList<Sicherung> liste(const QString& original)
{
    return erfassen(original).kopien;
}

std::optional<QString> indexschaden(const QString& original)
{
    const Ergebnis<> ok = lesbar(schluessel(original));
    if (ok) return std::nullopt;
    return QCoreApplication::translate(
               "Sicherungen",
               "The index of the backups is damaged, so the copies are found by their "
               "names: ") +
           ok.error();
}

std::optional<QString> indexnachtrag(qsizetype aufgenommen)
{
    if (aufgenommen == 0) return std::nullopt;
    return QCoreApplication::translate(
               "Sicherungen",
               "%1 copies were missing from the index of the backups; they are listed "
               "now.")
        .arg(aufgenommen);
}

qsizetype auflisten(const QString& original, QTextStream& aus,
                    const std::function<QString(const Sicherung&)>& anhang)
{
    const Bestand bestand = erfassen(original);
    for (const Sicherung& s : bestand.kopien) {
        // With its offset, so the time says the same wherever it is read.
        const QDateTime zeit = s.zeit.toOffsetFromUtc(s.zeit.offsetFromUtc());
        // Escaped first: a Windows name holds no control character, and its separators are
        // shown as Windows writes them, not doubled.
        aus << QDir::toNativeSeparators(zeilenfest(s.pfad)) << '\t'
            << zeit.toString(Qt::ISODateWithMs) << '\t' << s.groesse;
        if (anhang) aus << '\t' << anhang(s);
        aus << '\n';
    }
    return bestand.aufgenommen;
}

} // namespace Sicherungen
