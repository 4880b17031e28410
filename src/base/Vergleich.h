#pragma once

#include "base/Auszug.h"
#include "base/Bildteile.h"
#include "base/Daten.h"
#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What differs between two files of one kind, in the keys and values `--dump` prints, and how
// many differing bytes no field line shows: so two files are never said to be alike while a
// byte of them differs. Widget-free: `--diff`, the restore dialog, the close
// question and `--backups` all say what changed through it.
namespace Vergleich {

// One file as read: its record, its bytes and where its fields lie in them.
struct Stand
{
    Auszug auszug;
    QByteArray bild;
    QList<Bildteile::Bereich> felder; // each field with its keys, sorted by place
    QList<qint64> reichweite;         // how far the fields up to each one reach
    QList<Bildteile::Abschnitt> abschnitte;
};

// The file in `bild` (the open file unless told), as the kind's reader gave `auszug` of it.
// `imBild`: its bytes are not copied but stay those of the image, for the last file read before
// comparing.
Stand aufnehmen(Auszug auszug, bool imBild = false,
                const Daten::Bild& bild = Daten::Bild::puffer());
// `bytes` as the kind's reader `leser` takes them under the file name `dateiname`, read where
// they are: the open file's image and the document state stay as they were. The reader's
// refusal otherwise.
Ergebnis<Stand> ausBytes(QByteArrayView bytes, const QString& dateiname,
                         Auszug (*leser)(const Daten::Bild&));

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
    std::optional<Bytes> bytes; // none: every byte that differs is shown by a field line

    bool keine() const { return felder.isEmpty() && !bytes; }
};

// Two values as the file tells them apart: numbers by value, with -0 and +0 apart, since the
// file stores them apart.
bool gleich(const QJsonValue& a, const QJsonValue& b);

// The entries of two lists paired: the longest run of equal entries in both, in order, and
// between two of them the entries paired by position; the rest is added (-1, j) or removed
// (i, -1).
QList<std::pair<qsizetype, qsizetype>> angleichen(const QJsonArray& a, const QJsonArray& b);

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
