/*
 * Turns a file's path into lock names and takes those locks under `locks`, so that processes
 * saving the same file or writing its index take turns. These locks go through `sperren`, which
 * first makes the folder, then waits up to `Wartezeit` and words each failure for the user. A copy
 * being restored is locked differently: on the copy itself, shared and without waiting, and
 * `kopieGehalten` detects that by trying for an exclusive lock.
 */
#include "app/files/Speichersperre.h"

#include "app/files/Sicherungen.h"
#include "app/files/Sicherungsindex.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Sicherungen {
namespace {

// How long a save waits for another one of the same file: a save takes milliseconds, so only
// a process that hangs keeps it longer.
constexpr int Wartezeit = 10000;

// What stands at `pfad` where a folder should be, in words; nothing when a folder is there or
// nothing is.
std::optional<QString> keinOrdner(const QString& pfad)
{
    const QFileInfo info(pfad);
    // `exists()` follows links, so a dangling link looks like nothing at all to the check below
    // and has to be caught here.
    if (info.isSymLink() && !info.exists())
        return QCoreApplication::translate("Speichersperre",
                                           "%1 is a symbolic link to %2, which does not exist")
            .arg(QDir::toNativeSeparators(pfad), QDir::toNativeSeparators(info.symLinkTarget()));
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("Speichersperre",
                                           "%1 is a plain file where a folder should be")
            .arg(QDir::toNativeSeparators(pfad));
    return std::nullopt;
}

// The backups' folder and its `locks`, made when missing; why the locks cannot be kept there
// otherwise.
Ergebnis<> sperrordnerAnlegen()
{
    const auto unbrauchbar = [](const QString& grund) {
        return Fehlschlag(
            QCoreApplication::translate("Speichersperre", "the lock folder %1 cannot be used: %2")
                .arg(QDir::toNativeSeparators(sperrordner()), grund));
    };
    if (QFileInfo(sperrordner()).isDir()) return {};
    // The parent comes first, so the message names the outermost obstacle.
    for (const QString& pfad : {ordner(), sperrordner()})
        if (const auto hindernis = keinOrdner(pfad)) return unbrauchbar(*hindernis);
    if (!ordnerAnlegen())
        return unbrauchbar(
            QCoreApplication::translate("Speichersperre", "the folder %1 cannot be created")
                .arg(QDir::toNativeSeparators(ordner())));
    std::error_code fehler;
    // Makes one level only, so `ordnerAnlegen` must have succeeded before. A folder that another
    // process made meanwhile is no error.
    std::filesystem::create_directory(sperrordner().toStdU16String(), fehler);
    if (fehler && !QFileInfo(sperrordner()).isDir())
        return unbrauchbar(QString::fromLocal8Bit(fehler.message()));
    return {};
}

} // namespace

QString sperrordner()
{
    return ordner() + QStringLiteral("/locks");
}

QString sperrname(const QString& original)
{
    // Named by the path the index knows the file by, so every spelling of one file meets here.
    const QByteArray name =
        QCryptographicHash::hash(schluessel(original).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    // 32 hex digits, half of the SHA-256, plus `.lock`: 37 characters whatever the path's length
    // or characters.
    return QString::fromLatin1(name) + QStringLiteral(".lock");
}

Ergebnis<Plattform::Sperre> sperren(const QString& name, const QString& besetzt)
{
    if (const Ergebnis<> bereit = sperrordnerAnlegen(); !bereit) return Fehlschlag(bereit.error());
    const QString pfad = sperrordner() + u'/' + name;
    Ergebnis<Plattform::Sperre> sperre = Plattform::Sperre::nehmen(pfad, Wartezeit);
    // A failure here means the lock could not be used at all; one that stayed busy comes back as a
    // success that is not held, and is told apart below.
    if (!sperre) {
        const QFileInfo info(pfad);
        const QString grund =
            info.isSymLink() && !info.exists()
                ? QCoreApplication::translate("Speichersperre",
                                              "it is a symbolic link to %1, which does not exist")
                      .arg(QDir::toNativeSeparators(info.symLinkTarget()))
                : sperre.error();
        return Fehlschlag(
            QCoreApplication::translate("Speichersperre", "the lock %1 cannot be used: %2")
                .arg(QDir::toNativeSeparators(pfad), grund));
    }
    if (!sperre->gehalten()) return Fehlschlag(besetzt);
    return sperre;
}

Dateisperre::Dateisperre(const QString& original)
{
    Ergebnis<Plattform::Sperre> sperre = sperren(
        sperrname(original), QCoreApplication::translate(
                                 "Speichersperre", "another save of this file has not finished"));
    // On success `m_gehalten` keeps its default, which is success; the lock then lives as long as
    // this object.
    if (sperre)
        m_sperre = std::move(*sperre);
    else
        m_gehalten = Fehlschlag(sperre.error());
}

QString indexsperrname(const QString& original)
{
    QString name = sperrname(original);
    // The 5 is the length of `.lock`: 37 - 5 = 32, so the name becomes the 32 digits followed by
    // `.index.lock`. A different ending in `sperrname` needs a different number here.
    return name.insert(name.size() - 5, QStringLiteral(".index"));
}

Ergebnis<Plattform::Sperre> indexSperren(const QString& herkunft)
{
    return sperren(
        indexsperrname(herkunft),
        QCoreApplication::translate("Speichersperre", "the index %1 is in use by another save")
            .arg(QDir::toNativeSeparators(indexdatei(herkunft))));
}

Ergebnis<Plattform::Sperre> allesSperren()
{
    return sperren(
        QString::fromUtf16(AllesSperrname),
        QCoreApplication::translate("Speichersperre", "the index %1 is in use by another save")
            .arg(QDir::toNativeSeparators(indexordner())));
}

Plattform::Sperre kopieHalten(const QString& kopie)
{
    // Shared, so several restores can hold the same copy at once; a wait of 0 gives up
    // immediately.
    Ergebnis<Plattform::Sperre> sperre =
        Plattform::Sperre::nehmen(kopie, 0, Plattform::Sperre::Art::Geteilt, false);
    return sperre ? std::move(*sperre) : Plattform::Sperre();
}

bool kopieGehalten(const QString& kopie)
{
    const Ergebnis<Plattform::Sperre> sperre =
        Plattform::Sperre::nehmen(kopie, 0, Plattform::Sperre::Art::Exklusiv, false);
    // Only a lock that was refused because someone has it counts as held; a copy that cannot be
    // opened gives false.
    return sperre && !sperre->gehalten();
}

} // namespace Sicherungen
