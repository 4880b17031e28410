#pragma once

#include "base/Auszug.h"
#include "base/Bildteile.h"
#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What differs between two files of one kind, in the keys and values `--dump` prints, and how
// many bytes outside the known fields. Widget-free: `--diff`, the restore dialog, the close
// question and `--backups` all say what changed through it.
namespace Vergleich {

// One file as read: its record, its bytes and where its fields lie in them.
struct Stand
{
    Auszug auszug;
    QByteArray bild;
    QList<Bildteile::Bereich> bekannt; // where known fields lie in `bild`: sorted, apart
    QList<Bildteile::Abschnitt> abschnitte;
};

// The file now in the image, as the kind's reader gave `auszug` of it. `imBild`: its bytes are
// not copied but stay those of the image, for the last file read before comparing.
Stand aufnehmen(Auszug auszug, bool imBild = false);
// `bytes` as the kind's reader `leser` takes them under the file name `dateiname`: read in the
// image for the moment, which is then put back as it was, with Dateilaenge and Dateiname. The
// reader's refusal otherwise.
Ergebnis<Stand> ausBytes(QByteArrayView bytes, const QString& dateiname, Auszug (*leser)());

// One field that differs. A list entry that only one file has is added or removed as a whole:
// `von` or `nach` is then undefined.
struct Zeile
{
    QString schluessel;
    QJsonValue von;
    QJsonValue nach;
    QJsonValue name = {}; // an entry added or removed: its name field, or the whole entry
};

struct Bytes
{
    qint64 anzahl = 0;
    qint64 ersteVon = 0; // the first one's place in each file
    qint64 ersteNach = 0;
};

struct Unterschiede
{
    QList<Zeile> felder;
    std::optional<Bytes> bytes; // none: every byte outside the fields is the same

    bool keine() const { return felder.isEmpty() && !bytes; }
};

// Both must be read, of one kind (`gleicheArt`).
bool gleicheArt(const Stand& von, const Stand& nach);
Unterschiede vergleichen(const Stand& von, const Stand& nach);

// As `--diff` prints them: "money: 25000 -> 50000", "cars[3]: added \"'97 Boxster\"", then
// the line of the bytes.
// Who reads the lines: a script gets the words of --diff, which never change; a player gets them
// in the language in force. The keys and values are the same for both.
enum class Leser { Skript, Spieler };
QStringList zeilen(const Unterschiede& unterschiede, Leser leser = Leser::Skript);
// As `--diff --json` prints them: {"key", "from", "to"}; added and removed entries have null on
// the side that lacks them; the bytes are {"key": "bytes", "count", "from", "to"} with the first
// one's offsets.
QJsonArray json(const Unterschiede& unterschiede);
// A short summary: "no change", "1 field: money", "3 fields: money, name, ...", with the
// bytes after them.
QString zusammenfassung(const Unterschiede& unterschiede);

} // namespace Vergleich
