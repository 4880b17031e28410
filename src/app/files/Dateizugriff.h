#pragma once

#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <utility>

class QFile;
class QIODevice;

// Moving whole files between disk and the image Puffer.
namespace Dateizugriff {

// Reads the whole file into Puffer from index 0 and gives its length. A file that cannot be
// read, that is no regular file (a FIFO, a device) or that is longer than the image leaves the
// image untouched and says why.
Ergebnis<qint64> laden(const QString& pfad);
// The same file's bytes beside the image, which stays as it is.
Ergebnis<QByteArray> lesen(const QString& pfad);

// What a write gives back: done, or why not and what the file at the path holds then.
class Schreibergebnis
{
public:
    enum class Folge {
        Unberuehrt,         // as before the write: never touched, or its old bytes put back
        NichtZurueckgelegt, // neither the new bytes nor, put back, the old ones
        Fremd,              // another writer's bytes, which are left as they are
    };
    Schreibergebnis() = default;
    Schreibergebnis(Fehlschlag fehlschlag, Folge folge = Folge::Unberuehrt)
        : m_ergebnis(std::move(fehlschlag)), m_folge(folge)
    {
    }
    bool has_value() const { return m_ergebnis.has_value(); }
    explicit operator bool() const { return has_value(); }
    const QString& error() const { return m_ergebnis.error(); }
    Folge folge() const { return m_folge; }
    operator Ergebnis<>() const { return m_ergebnis; }

private:
    Ergebnis<> m_ergebnis;
    Folge m_folge = Folge::Unberuehrt;
};

// Writes Puffer indices 0 to Dateilaenge to `pfad` atomically: on failure the file on disk
// stays as it was and the failure is given. Only a file that may be written
// in a folder that may not is written in place. Every save is read back and compared.
Schreibergebnis schreiben(const QString& pfad);
// The same for any bytes. When what reads back differs from what was written, the old bytes
// are put back, but only while the file is still the one this write made: one that another
// writer changed or replaced meanwhile is left with the other's bytes. The failure says which.
Schreibergebnis schreiben(const QString& pfad, QByteArrayView bytes);
// For tests: runs between a write and its read-back, as a disk that keeps other bytes would.
void vorDemZuruecklesen(std::function<void(const QString&)> schritt);

// Writes `bytes` over the file's own bytes, for a file whose folder takes no new file. A
// longer file is grown first, so a full disk is found before anything changes; a write that
// fails later puts the old bytes back, and the failure says whether it could.
Ergebnis<> anOrtSchreiben(QFile& datei, QByteArrayView bytes);

// Why `pfad` could not be opened, replaced or removed, given the device's own reason: a file
// another program holds open (the game, while it runs) is said to be in use, which the
// system's "Access denied." does not say.
QString grund(const QString& pfad, const QString& geraetegrund);

// Writes all of `bytes` to `ziel`; why not, when the device takes fewer.
Ergebnis<> ausschreiben(QIODevice& ziel, QByteArrayView bytes);
// Whether `quelle` holds exactly `erwartet`; what differs when it does not.
Ergebnis<> vergleichen(QIODevice& quelle, QByteArrayView erwartet);

// The part after the last separator ('/', and on Windows '\\' too), the whole path when it has
// none.
QString dateiname(const QString& pfad);
// The part after the last dot, or without a dot the file name; lower-case.
QString endung(const QString& pfad);

} // namespace Dateizugriff
