#include "app/Dateizugriff.h"

#include "base/Daten.h"
#include "base/Plattform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace Dateizugriff {

using Daten::Dateilaenge;
using Daten::Puffer;
using Daten::PufferGroesse;

Ergebnis<qint64> laden(const QString& pfad)
{
    // A FIFO or a device would keep the read waiting, or never end: only a plain file is read.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile()) return Fehlschlag(QStringLiteral("not a regular file"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return Fehlschlag(datei.errorString());
    }
    const qint64 groesse = datei.size();
    if (groesse > PufferGroesse) {
        return Fehlschlag(QStringLiteral("The file is too large."));
    }
    // The size is checked before the first byte is read, so a refused file leaves the image
    // as it was; a read that fails halfway is reported and its bytes are never used.
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = datei.read(reinterpret_cast<char*>(Puffer) + gelesen, groesse - gelesen);
        if (n <= 0) {
            return Fehlschlag(datei.errorString());
        }
        gelesen += n;
    }
    if (!datei.atEnd()) {
        return Fehlschlag(QStringLiteral("The file is too large."));
    }
    return gelesen;
}

namespace {

// The temporary file of an atomic save cannot be made beside a file whose folder is closed to
// us; only such a file, when it may itself be written, is written in place.
bool nurDateiBeschreibbar(const QString& pfad)
{
    const QFileInfo datei(pfad);
    return datei.isFile() && datei.isWritable() && !QFileInfo(datei.absolutePath()).isWritable();
}

Ergebnis<> atomarSchreiben(QSaveFile& datei, QByteArrayView bytes)
{
    if (!ausschreiben(datei, bytes) || datei.size() != bytes.size()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return Fehlschlag(grund);
    }
    if (!datei.commit()) return Fehlschlag(datei.errorString());
    return {};
}

// After a failed in-place write: the old bytes back, and the reason saying whether they are.
QString zurueckschreiben(QFile& datei, const QByteArray& alt, const QString& grund)
{
    if (datei.seek(0) && ausschreiben(datei, alt) && datei.resize(alt.size()) && datei.flush())
        return grund + QStringLiteral("; the file's old bytes were put back");
    return grund + QStringLiteral("; the file's old bytes could not be put back: ") +
           datei.errorString();
}

Ergebnis<> zuruecklesen(const QString& pfad, QByteArrayView bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Fehlschlag(QStringLiteral("the file cannot be read back: ") + datei.errorString());
    return vergleichen(datei, bytes);
}

} // namespace

Ergebnis<> schreiben(const QString& pfad)
{
    return schreiben(pfad, QByteArrayView(Puffer, qint64(Dateilaenge) + 1));
}

Ergebnis<> schreiben(const QString& pfad, QByteArrayView bytes)
{
    if (pfad.isEmpty()) {
        return Fehlschlag(QStringLiteral("No file name."));
    }
    QSaveFile datei(pfad);
    // Unbuffered, so a short write shows in write()'s count: a buffered flush that writes only
    // part of the data can still let commit() succeed and put a truncated file in place.
    Ergebnis<> geschrieben;
    if (datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        geschrieben = atomarSchreiben(datei, bytes);
    // QSaveFile's own direct-write fallback reacts to EACCES only and misses a folder that is
    // closed otherwise (immutable, or by a security module), so the fallback is ours.
    else if (nurDateiBeschreibbar(pfad)) {
        QFile vorhanden(pfad);
        geschrieben = anOrtSchreiben(vorhanden, bytes);
    } else
        geschrieben = Fehlschlag(datei.errorString());
    if (!geschrieben) return Fehlschlag(grund(pfad, geschrieben.error()));
    return zuruecklesen(pfad, bytes);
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
        if (!datei.seek(alt.size()) || !ausschreiben(datei, bytes.sliced(alt.size())) ||
            !datei.flush()) {
            const QString grund = datei.errorString();
            if (datei.resize(alt.size())) return Fehlschlag(grund);
            return Fehlschlag(zurueckschreiben(datei, alt, grund));
        }
    }
    // Overwriting needs no new room; the old bytes are at hand should it fail all the same.
    if (!datei.seek(0) || !ausschreiben(datei, bytes.first(qMin(alt.size(), bytes.size()))) ||
        !datei.resize(bytes.size()) || !datei.flush() || datei.size() != bytes.size())
        return Fehlschlag(zurueckschreiben(datei, alt, datei.errorString()));
    return {};
}

QString grund(const QString& pfad, const QString& geraetegrund)
{
    if (!Plattform::vonAnderemGehalten(pfad)) return geraetegrund;
    return QStringLiteral("it is in use by another program (is the game running?). Close it and "
                          "save again.");
}

bool ausschreiben(QIODevice& ziel, QByteArrayView bytes)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = ziel.write(bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

Ergebnis<> vergleichen(QIODevice& quelle, QByteArrayView erwartet)
{
    QByteArray teil(64 * 1024, Qt::Uninitialized);
    qint64 gelesen = 0;
    while (true) {
        const qint64 n = quelle.read(teil.data(), teil.size());
        if (n < 0)
            return Fehlschlag(QStringLiteral("the file cannot be read back: ") +
                              quelle.errorString());
        if (n == 0) break;
        const QByteArrayView neu(teil.constData(), n);
        const QByteArrayView soll = erwartet.sliced(qMin(gelesen, erwartet.size()));
        const auto [hier, dort] = std::mismatch(neu.begin(), neu.end(), soll.begin(), soll.end());
        if (hier != neu.end() && dort != soll.end())
            return Fehlschlag(
                QStringLiteral("the file read back differs from what was written at byte %1")
                    .arg(gelesen + (hier - neu.begin())));
        gelesen += n;
    }
    if (gelesen != erwartet.size())
        return Fehlschlag(QStringLiteral("the file read back holds %1 bytes instead of %2")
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
