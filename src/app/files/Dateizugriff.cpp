#include "app/files/Dateizugriff.h"

#include "base/Daten.h"
#include "base/Plattform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#include <algorithm>
#include <functional>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace Dateizugriff {

using Daten::Dateilaenge;
using Daten::Puffer;
using Daten::PufferGroesse;

namespace {

// Opens a plain file no longer than the image and gives its size. A FIFO or a device would keep
// the read waiting, or never end: only a plain file is read.
Ergebnis<qint64> oeffnen(QFile& datei)
{
    const QFileInfo info(datei.fileName());
    // In our words, the same on every system, as the command line's output is.
    if (!info.exists())
        return Fehlschlag(QCoreApplication::translate("Dateizugriff", "no such file"));
    if (!info.isFile())
        return Fehlschlag(QCoreApplication::translate("Dateizugriff", "not a regular file"));
    if (!datei.open(QIODevice::ReadOnly)) return Fehlschlag(datei.errorString());
    const qint64 groesse = datei.size();
    if (groesse > PufferGroesse)
        return Fehlschlag(QCoreApplication::translate("Dateizugriff", "The file is too large."));
    return groesse;
}

// Reads `groesse` bytes to `ziel`, and no more are there.
Ergebnis<> ganzLesen(QFile& datei, char* ziel, qint64 groesse)
{
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = datei.read(ziel + gelesen, groesse - gelesen);
        if (n <= 0) return Fehlschlag(datei.errorString());
        gelesen += n;
    }
    if (!datei.atEnd())
        return Fehlschlag(QCoreApplication::translate("Dateizugriff", "The file is too large."));
    return {};
}

} // namespace

Ergebnis<qint64> laden(const QString& pfad)
{
    QFile datei(pfad);
    const Ergebnis<qint64> groesse = oeffnen(datei);
    if (!groesse) return groesse;
    // The size is checked before the first byte is read, so a refused file leaves the image
    // as it was; a read that fails halfway is reported and its bytes are never used.
    if (const Ergebnis<> gelesen = ganzLesen(datei, reinterpret_cast<char*>(Puffer), *groesse);
        !gelesen)
        return Fehlschlag(gelesen.error());
    return *groesse;
}

Ergebnis<QByteArray> lesen(const QString& pfad)
{
    QFile datei(pfad);
    const Ergebnis<qint64> groesse = oeffnen(datei);
    if (!groesse) return Fehlschlag(groesse.error());
    QByteArray bytes(*groesse, Qt::Uninitialized);
    if (const Ergebnis<> gelesen = ganzLesen(datei, bytes.data(), *groesse); !gelesen)
        return Fehlschlag(gelesen.error());
    return bytes;
}

namespace {

// The temporary file of an atomic save cannot be made beside a file whose folder is closed to
// us; only such a file, when it may itself be written, is written in place. A link's file is
// the one replaced, so its folder is the one that counts.
bool nurDateiBeschreibbar(const QString& pfad)
{
    const QFileInfo datei(pfad);
    const QFileInfo ziel(datei.canonicalFilePath());
    return datei.isFile() && datei.isWritable() && !QFileInfo(ziel.absolutePath()).isWritable();
}

// What makes the file itself besides its bytes: owner, group, mode and extended attributes
// (the ACLs among them). A replace makes a new file, which must get all of it first; where it
// cannot, the file is written in place instead.
struct Identitaet
{
#ifdef Q_OS_LINUX
    struct stat status
    {
    };
    QList<std::pair<QByteArray, QByteArray>> attribute;
#endif
    // Only writing in place keeps it: another name links to the same file, or the owner
    // cannot be set on a new file.
    bool nurAnOrt = false;
};

#ifdef Q_OS_LINUX
QByteArray attributWert(const QByteArray& pfad, const char* name)
{
    const ssize_t laenge = ::getxattr(pfad.constData(), name, nullptr, 0);
    if (laenge < 0) return {};
    QByteArray wert(laenge, Qt::Uninitialized);
    const ssize_t gelesen = ::getxattr(pfad.constData(), name, wert.data(), size_t(wert.size()));
    return gelesen < 0 ? QByteArray() : wert.first(gelesen);
}
#endif

// The identity of the file at `pfad`; none for a path where no plain file is.
std::optional<Identitaet> identitaetLesen(const QString& pfad)
{
    Identitaet identitaet;
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(pfad);
    if (::stat(name.constData(), &identitaet.status) != 0 || !S_ISREG(identitaet.status.st_mode))
        return std::nullopt;
    identitaet.nurAnOrt = identitaet.status.st_nlink > 1 ||
                          (::geteuid() != 0 && identitaet.status.st_uid != ::geteuid());
    const ssize_t laenge = ::listxattr(name.constData(), nullptr, 0);
    if (laenge > 0) {
        QByteArray namen(laenge, Qt::Uninitialized);
        const ssize_t gelesen = ::listxattr(name.constData(), namen.data(), size_t(namen.size()));
        for (const QByteArray& attribut : namen.first(qMax<ssize_t>(gelesen, 0)).split('\0'))
            if (!attribut.isEmpty())
                identitaet.attribute.append({attribut, attributWert(name, attribut.constData())});
    }
#else
    if (!QFileInfo(pfad).isFile()) return std::nullopt;
#endif
    return identitaet;
}

// Puts the old file's identity on the new one behind `datei`; false where it cannot be done.
bool identitaetUebertragen([[maybe_unused]] QFileDevice& datei,
                           [[maybe_unused]] const Identitaet& alt)
{
#ifdef Q_OS_LINUX
    const int fd = datei.handle();
    const struct stat& s = alt.status;
    if (::fchown(fd, s.st_uid, s.st_gid) != 0) return false;
    for (const auto& [name, wert] : alt.attribute)
        if (::fsetxattr(fd, name.constData(), wert.constData(), size_t(wert.size()), 0) != 0)
            return false;
    // Last, as a change of owner clears the set-id bits.
    return ::fchmod(fd, s.st_mode & 07777) == 0;
#else
    return true;
#endif
}

// Why the new file cannot take the old one's place without losing what the old one was.
const QString IdentitaetVerloren = QCoreApplication::translate(
    "Dateizugriff", "the file's owner, mode or attributes cannot be kept on a new file");

// Gives what tells the written file from any other (`Plattform::abdruck`).
Ergebnis<QByteArray> atomarSchreiben(QSaveFile& datei, QByteArrayView bytes, const Identitaet* alt)
{
    const Ergebnis<> ausgeschrieben = ausschreiben(datei, bytes);
    if (!ausgeschrieben || datei.size() != bytes.size()) {
        const QString grund = ausgeschrieben ? datei.errorString() : ausgeschrieben.error();
        datei.cancelWriting();
        return Fehlschlag(grund);
    }
    if (alt && !identitaetUebertragen(datei, *alt)) {
        datei.cancelWriting();
        return Fehlschlag(IdentitaetVerloren);
    }
    const QByteArray abdruck = Plattform::abdruck(datei.handle());
    if (!datei.commit()) return Fehlschlag(datei.errorString());
    return abdruck;
}

// The file's bytes reach the disk before the save counts as done: an in-place write has no
// old file to fall back to.
bool aufPlatte(QFile& datei)
{
    return Plattform::aufPlatte(datei.handle());
}

// Writes all of `bytes` at `stelle`, flushed.
Ergebnis<> abStelleSchreiben(QFile& datei, qint64 stelle, QByteArrayView bytes)
{
    if (!datei.seek(stelle)) return Fehlschlag(datei.errorString());
    if (const Ergebnis<> geschrieben = ausschreiben(datei, bytes); !geschrieben) return geschrieben;
    if (!datei.flush()) return Fehlschlag(datei.errorString());
    return {};
}

// After a failed in-place write: the old bytes back, and the reason saying whether they are.
QString zurueckschreiben(QFile& datei, const QByteArray& alt, const QString& grund)
{
    const Ergebnis<> zurueck = abStelleSchreiben(datei, 0, alt);
    if (zurueck && datei.resize(alt.size()) && datei.flush())
        return grund +
               QCoreApplication::translate("Dateizugriff", "; the file's old bytes were put back");
    return grund +
           QCoreApplication::translate("Dateizugriff",
                                       "; the file's old bytes could not be put back: ") +
           (zurueck ? datei.errorString() : zurueck.error());
}

Ergebnis<> zuruecklesen(const QString& pfad, QByteArrayView bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Fehlschlag(
            QCoreApplication::translate("Dateizugriff", "the file cannot be read back: %1")
                .arg(datei.errorString()));
    return vergleichen(datei, bytes);
}

} // namespace

Schreibergebnis schreiben(const QString& pfad)
{
    return schreiben(pfad, QByteArrayView(Puffer, qint64(Dateilaenge) + 1));
}

namespace {

std::function<void(const QString&)>& zwischenschritt()
{
    static std::function<void(const QString&)> schritt;
    return schritt;
}

// The folder of the file behind `pfad`, whose entry a replace or a new file changed, on the
// disk. A folder that cannot be synced leaves the write as good as it was before this step, so
// that alone fails nothing.
void eintragSichern(const QString& pfad)
{
    const QFileInfo datei(pfad);
    const QString ziel = datei.canonicalFilePath();
    Plattform::ordnerSichern(
        QFileInfo(ziel.isEmpty() ? datei.absoluteFilePath() : ziel).absolutePath());
}

// Puts `bytes` in the file's place: atomically, or in place where only that keeps the file
// what it is or where the folder takes no new file. Gives what tells the written file from any
// other, so that a read-back that differs can tell a faulty disk from another writer.
Ergebnis<QByteArray> ablegen(const QString& pfad, QByteArrayView bytes,
                             const std::optional<Identitaet>& alt)
{
    const auto anOrt = [&pfad, bytes]() -> Ergebnis<QByteArray> {
        QFile vorhanden(pfad);
        if (const Ergebnis<> geschrieben = anOrtSchreiben(vorhanden, bytes); !geschrieben)
            return Fehlschlag(geschrieben.error());
        return Plattform::abdruck(vorhanden.handle());
    };
    if (alt && alt->nurAnOrt && QFileInfo(pfad).isWritable()) return anOrt();
    if (!Plattform::namePasst(QFileInfo(pfad).fileName(), 7))
        return Fehlschlag(QCoreApplication::translate(
            "Dateizugriff", "the file's name is too long for the temporary file "
                            "beside it that a safe save writes first"));
    QSaveFile datei(pfad);
    // Unbuffered, so a short write shows in write()'s count: a buffered flush that writes only
    // part of the data can still let commit() succeed and put a truncated file in place.
    if (datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Ergebnis<QByteArray> geschrieben = atomarSchreiben(datei, bytes, alt ? &*alt : nullptr);
        if (!geschrieben && geschrieben.error() == IdentitaetVerloren &&
            QFileInfo(pfad).isWritable())
            return anOrt();
        if (geschrieben) eintragSichern(pfad);
        return geschrieben;
    }
    // QSaveFile's own direct-write fallback reacts to EACCES only and misses a folder that is
    // closed otherwise (immutable, or by a security module), so the fallback is ours.
    if (nurDateiBeschreibbar(pfad)) return anOrt();
    return Fehlschlag(datei.errorString());
}

std::optional<QByteArray> inhalt(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

Ergebnis<> nachschauen(const QString& pfad, QByteArrayView bytes)
{
    if (zwischenschritt()) zwischenschritt()(pfad);
    return zuruecklesen(pfad, bytes);
}

} // namespace

void vorDemZuruecklesen(std::function<void(const QString&)> schritt)
{
    zwischenschritt() = std::move(schritt);
}

Schreibergebnis schreiben(const QString& pfad, QByteArrayView bytes)
{
    using Folge = Schreibergebnis::Folge;
    if (pfad.isEmpty()) {
        return Fehlschlag(QCoreApplication::translate("Dateizugriff", "No file name."));
    }
    const std::optional<Identitaet> alt = identitaetLesen(pfad);
#ifdef Q_OS_LINUX
    // Root may write anything; a file that says it is read-only stays so for root too, with
    // the reason a user gets.
    if (alt && ::geteuid() == 0 && (alt->status.st_mode & 0222) == 0)
        return Fehlschlag(
            QCoreApplication::translate("Dateizugriff", "Existing file %1 is not writable")
                .arg(pfad));
#endif
    // The old bytes, to put back should the new ones not read back as they were written.
    const std::optional<QByteArray> vorher = alt ? inhalt(pfad) : std::nullopt;
    const Ergebnis<QByteArray> geschrieben = ablegen(pfad, bytes, alt);
    if (!geschrieben) return Fehlschlag(grund(pfad, geschrieben.error()));
    const Ergebnis<> gelesen = nachschauen(pfad, bytes);
    if (gelesen) return {};
    // Only a file that is still the one this write made may get its old bytes back: any other
    // state is another writer's work (a save that ran without this one's lock, another program),
    // which putting the old bytes back would destroy while that writer believes it saved.
    const QByteArray jetzt = Plattform::abdruck(pfad);
    if (!geschrieben->isEmpty() && jetzt != *geschrieben)
        return {Fehlschlag(gelesen.error() +
                           QStringLiteral("; another program wrote the file meanwhile, so "
                                          "nothing was put back")),
                Folge::Fremd};
    const QString nichtZurueck = QCoreApplication::translate(
        "Dateizugriff",
        "; the file now differs from what it was, and its old bytes could not be put back: ");
    if (!vorher) {
        // Nothing was there before: what does not read back as written goes again.
        if (QFile::remove(pfad))
            return Fehlschlag(gelesen.error() + QCoreApplication::translate(
                                                    "Dateizugriff", "; the new file was removed"));
        return {Fehlschlag(gelesen.error() + nichtZurueck +
                           QCoreApplication::translate("Dateizugriff", "it cannot be removed")),
                Folge::NichtZurueckgelegt};
    }
    const Ergebnis<QByteArray> zurueckgelegt = ablegen(pfad, *vorher, identitaetLesen(pfad));
    const Ergebnis<> zurueck =
        zurueckgelegt ? nachschauen(pfad, *vorher) : Ergebnis<>(Fehlschlag(zurueckgelegt.error()));
    if (zurueck)
        return Fehlschlag(
            gelesen.error() +
            QCoreApplication::translate("Dateizugriff", "; the file's old bytes were put back"));
    return {Fehlschlag(gelesen.error() + nichtZurueck + zurueck.error()),
            Folge::NichtZurueckgelegt};
}

Ergebnis<> anOrtSchreiben(QFile& datei, QByteArrayView bytes)
{
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Fehlschlag(datei.errorString());
    const QByteArray alt = datei.readAll();
    if (datei.error() != QFileDevice::NoError || alt.size() != datei.size())
        return Fehlschlag(datei.errorString());
    // The room a longer file needs is taken first, past the old end: a full disk shows there,
    // before any old byte is overwritten, and cutting the new tail off again undoes it.
    if (bytes.size() > alt.size()) {
        if (const Ergebnis<> anhang =
                abStelleSchreiben(datei, alt.size(), bytes.sliced(alt.size()));
            !anhang) {
            if (datei.resize(alt.size())) return anhang;
            return Fehlschlag(zurueckschreiben(datei, alt, anhang.error()));
        }
    }
    // Overwriting needs no new room; the old bytes are at hand should it fail all the same.
    const Ergebnis<> ueberschrieben =
        abStelleSchreiben(datei, 0, bytes.first(qMin(alt.size(), bytes.size())));
    if (!ueberschrieben) return Fehlschlag(zurueckschreiben(datei, alt, ueberschrieben.error()));
    if (!datei.resize(bytes.size()) || !datei.flush() || datei.size() != bytes.size() ||
        !aufPlatte(datei))
        return Fehlschlag(zurueckschreiben(datei, alt, datei.errorString()));
    return {};
}

QString grund(const QString& pfad, const QString& geraetegrund)
{
    if (!Plattform::vonAnderemGehalten(pfad)) return geraetegrund;
    return QCoreApplication::translate(
        "Dateizugriff", "it is in use by another program (is the game running?). Close it and "
                        "save again.");
}

Ergebnis<> ausschreiben(QIODevice& ziel, QByteArrayView bytes)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = ziel.write(bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) return Fehlschlag(ziel.errorString());
        if (n == 0)
            return Fehlschlag(
                QCoreApplication::translate("Dateizugriff", "only %1 of %2 bytes could be written")
                    .arg(geschrieben)
                    .arg(bytes.size()));
        geschrieben += n;
    }
    return {};
}

Ergebnis<> vergleichen(QIODevice& quelle, QByteArrayView erwartet)
{
    QByteArray teil(64 * 1024, Qt::Uninitialized);
    qint64 gelesen = 0;
    while (true) {
        const qint64 n = quelle.read(teil.data(), teil.size());
        if (n < 0)
            return Fehlschlag(
                QCoreApplication::translate("Dateizugriff", "the file cannot be read back: %1")
                    .arg(quelle.errorString()));
        if (n == 0) break;
        const QByteArrayView neu(teil.constData(), n);
        const QByteArrayView soll = erwartet.sliced(qMin(gelesen, erwartet.size()));
        const auto [hier, dort] = std::mismatch(neu.begin(), neu.end(), soll.begin(), soll.end());
        if (hier != neu.end() && dort != soll.end())
            return Fehlschlag(
                QCoreApplication::translate(
                    "Dateizugriff", "the file read back differs from what was written at byte %1")
                    .arg(gelesen + (hier - neu.begin())));
        gelesen += n;
    }
    if (gelesen != erwartet.size())
        return Fehlschlag(QCoreApplication::translate(
                              "Dateizugriff", "the file read back holds %1 bytes instead of %2")
                              .arg(gelesen)
                              .arg(erwartet.size()));
    return {};
}

QString dateiname(const QString& pfad)
{
    return pfad.mid(Plattform::letzterTrenner(pfad) + 1);
}

QString endung(const QString& pfad)
{
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    return (punkt >= 0 ? pfad.mid(punkt + 1) : dateiname(pfad)).toLower();
}

} // namespace Dateizugriff
