/*
 * Compares two files of the same kind, first by their fields and then by the bytes no field holds,
 * and words the result as lines, as JSON or as a short summary. A snapshot comes first:
 * `aufnehmen` takes it from the image now loaded, while `ausBytes` lends the global image to other
 * bytes and puts it back. `vergleichen` walks the JSON of both records and notes which list
 * entries it paired. The byte pass needs that pairing to find the matching sections, so it runs
 * second. It also relies on the field places being sorted and merged, which `aufnehmen` sees to.
 */
#include "base/Vergleich.h"

#include "base/Daten.h"
#include "base/Felder.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace Vergleich {
namespace {

// Numbers by value, with -0 and +0 apart: the file stores them apart.
bool gleich(const QJsonValue& a, const QJsonValue& b)
{
    // Plain equality of doubles holds -0 and +0 equal, so the sign bit is asked as well: 0.0
    // against -0.0 is a difference.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble() &&
               std::signbit(a.toDouble()) == std::signbit(b.toDouble());
    return a == b;
}

// Walks two JSON values side by side and gathers a line for each leaf that differs. Every step
// carries two names: the key with its indexes ("cars[2].x"), which the reader sees, and the
// pattern without them ("cars[].x"), under which the description knows a list.
class Feldvergleich
{
public:
    // Keeps a reference to the description, which must outlive this object.
    explicit Feldvergleich(const Felder::Beschreibung& art) : m_art(art) {}

    // The recursion's centre: `objekt` and `liste` call back here for each member or pair. Values
    // of different types, or one missing on a side, fall through to `gleich` and give one line for
    // the whole value.
    void wert(const QJsonValue& a, const QJsonValue& b, const QString& schluessel,
              const QString& muster)
    {
        if (a.isObject() && b.isObject())
            return objekt(a.toObject(), b.toObject(), schluessel, muster);
        if (a.isArray() && b.isArray()) return liste(a.toArray(), b.toArray(), schluessel, muster);
        if (!gleich(a, b)) zeilen.append({schluessel, a, b});
    }

    // Filled by `wert` in the order of the walk, and read once the outermost call is done.
    QList<Zeile> zeilen;
    // For each list by its key: which entry of the second file each entry of the first is
    // compared with.
    QHash<QString, QHash<qsizetype, qsizetype>> zuordnung;

private:
    void objekt(const QJsonObject& a, const QJsonObject& b, const QString& schluessel,
                const QString& muster)
    {
        // Both have the keys of their kind; a key only one has is a change all the same.
        QStringList schluesselliste = a.keys();
        // `a.keys()` lacks what only the second object has. Such keys are appended, and the sort
        // below puts them among the others, so the order of the lines does not depend on which
        // file a key came from.
        for (const QString& k : b.keys())
            if (!a.contains(k)) schluesselliste.append(k);
        std::sort(schluesselliste.begin(), schluesselliste.end());
        for (const QString& k : schluesselliste) {
            // The outermost object has an empty name, and its members get no leading dot.
            const QString s = schluessel.isEmpty() ? k : schluessel + u'.' + k;
            const QString m = muster.isEmpty() ? k : muster + u'.' + k;
            wert(a.value(k), b.value(k), s, m);
        }
    }

    void liste(const QJsonArray& a, const QJsonArray& b, const QString& schluessel,
               const QString& muster)
    {
        const QString m = muster + QStringLiteral("[]");
        // Null when the description has no list of this pattern; the entries are then paired by
        // position. So are those of a list of varying length when both files hold equally many:
        // two swapped entries show as changes within both, not as one removed and one added.
        const Felder::Liste* l = m_art.liste(m);
        // A list as long in every file is compared by position; in one whose length varies
        // (the profile's cars) an entry added or removed is said so, and the entries around it
        // are still compared with their own.
        const QList<std::pair<qsizetype, qsizetype>> paare =
            l && l->laenge == 0 && a.size() != b.size() ? angleichen(a, b) : nachStelle(a, b);
        QHash<qsizetype, qsizetype> stellen;
        const auto s = [&schluessel](qsizetype i) -> QString {
            return schluessel + QStringLiteral("[%1]").arg(i);
        };
        // An index of -1 means the entry has no partner on that side.
        for (const auto& [i, j] : paare) {
            if (i >= 0 && j >= 0) {
                stellen.insert(i, j);
                // The key takes the second file's index, since the entry is found there now. Pairs
                // that `angleichen` matched as equal come through here too, because its plain ==
                // does not tell -0 from +0.
                wert(a[i], b[j], s(j), m);
            } else if (i >= 0) {
                // A removed entry exists in the first file alone, so its key has the index it had
                // there.
                zeilen.append({s(i), a[i], QJsonValue::Undefined, name(m, a[i])});
            } else {
                zeilen.append({s(j), QJsonValue::Undefined, b[j], name(m, b[j])});
            }
        }
        // Entries without a partner are absent from the map, which tells `gegenstueck` that their
        // section has no counterpart.
        zuordnung.insert(schluessel, stellen);
    }

    static QList<std::pair<qsizetype, qsizetype>> nachStelle(const QJsonArray& a,
                                                             const QJsonArray& b)
    {
        QList<std::pair<qsizetype, qsizetype>> paare;
        // Runs to the longer length, so what one list has past the other's end is paired with -1
        // instead of being dropped.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            paare.append({i < a.size() ? i : -1, i < b.size() ? i : -1});
        return paare;
    }

    // The longest run of equal entries in both, in order; between two of them the entries are
    // paired by position and the rest is added or removed.
    static QList<std::pair<qsizetype, qsizetype>> angleichen(const QJsonArray& a,
                                                             const QJsonArray& b)
    {
        const qsizetype n = a.size(), k = b.size();
        // laenge[i][j] is how many equal entries, in order, the rest of `a` from i and the rest of
        // `b` from j share. The extra row and column of zeros stand for an empty rest, and filling
        // from the end means the cells read are already done. Time and memory grow with n times k.
        std::vector<std::vector<int>> laenge(size_t(n + 1), std::vector<int>(size_t(k + 1), 0));
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = k - 1; j >= 0; --j)
                laenge[i][j] = a[i] == b[j] ? laenge[i + 1][j + 1] + 1
                                            : std::max(laenge[i + 1][j], laenge[i][j + 1]);
        QList<std::pair<qsizetype, qsizetype>> paare;
        // i and j mark the first entries not yet paired, while x and y run ahead to the next equal
        // pair.
        qsizetype i = 0, j = 0;
        const auto lueckeSchliessen = [&paare, &i, &j](qsizetype bisA, qsizetype bisB) {
            for (; i < bisA && j < bisB; ++i, ++j)
                paare.append({i, j});
            for (; i < bisA; ++i)
                paare.append({i, -1});
            for (; j < bisB; ++j)
                paare.append({-1, j});
        };
        qsizetype x = 0, y = 0;
        // Follows the table forward, skipping on the side that keeps the longer match. With [A, B,
        // C] against [A, C], A pairs as (0, 0). At B against C, laenge[2][1] = 1 beats
        // laenge[1][2] = 0, so x moves on to C. The gap then closes with (1, -1), B removed, and C
        // pairs as (2, 1).
        while (x < n && y < k) {
            if (a[x] == b[y]) {
                lueckeSchliessen(x, y);
                paare.append({x, y});
                i = ++x, j = ++y;
            } else if (laenge[x + 1][y] >= laenge[x][y + 1]) {
                ++x;
            } else {
                ++y;
            }
        }
        // Pairs or reports what lies behind the last equal entry; with no equal entry at all, this
        // covers both lists entirely.
        lueckeSchliessen(n, k);
        return paare;
    }

    // What names an entry added or removed: its name field where its list has one.
    QJsonValue name(const QString& muster, const QJsonValue& eintrag) const
    {
        // An entry that is no object turns into an empty one in `toObject`, lacks the name field
        // and is thus named by its whole value.
        const Felder::Liste* liste = m_art.liste(muster);
        if (liste && !liste->namensfeld.isEmpty() && eintrag.toObject().contains(liste->namensfeld))
            return eintrag.toObject().value(liste->namensfeld);
        return eintrag;
    }

    const Felder::Beschreibung& m_art;
};

// The section of the second file that one of the first is compared with: the same name, or for
// a list entry's ("cars[2]") the entry it was compared with.
std::optional<QString> gegenstueck(const QString& name,
                                   const QHash<QString, QHash<qsizetype, qsizetype>>& zuordnung)
{
    // A name that does not end in an index, or whose list was not compared, stands for itself. In
    // the example of [A, B, C] against [A, C], "cars[2]" becomes "cars[1]", and "cars[1]" has no
    // counterpart.
    const qsizetype klammer = name.indexOf(u'[');
    if (klammer < 0 || !name.endsWith(u']')) return name;
    const QString liste = name.left(klammer);
    const auto stellen = zuordnung.constFind(liste);
    if (stellen == zuordnung.cend()) return name;
    const qsizetype i = name.mid(klammer + 1).chopped(1).toLongLong();
    const auto j = stellen->constFind(i);
    if (j == stellen->cend()) return std::nullopt;
    return liste + QStringLiteral("[%1]").arg(*j);
}

// Whether a field holds byte `p`: the fields' places are sorted and apart.
bool bekannt(const Stand& s, qint64 p)
{
    // Finds the first place that begins behind p; only the one before it can hold p, as places do
    // not overlap. With places [10, 14) and [20, 22), p = 12 is held by the first, and p = 15 is
    // held by none.
    const auto danach =
        std::upper_bound(s.bekannt.cbegin(), s.bekannt.cend(), p,
                         [](qint64 q, const Bildteile::Bereich& b) { return q < b.anfang; });
    return danach != s.bekannt.cbegin() &&
           p < std::prev(danach)->anfang + std::prev(danach)->laenge;
}

// How many bytes of [von, bis) no field holds, and the first of them.
std::pair<qint64, qint64> unbekannteIn(const Stand& s, qint64 von, qint64 bis)
{
    // Starts with all bytes as unknown and takes off each field's share, which would count bytes
    // twice if places overlapped. For [10, 20) with a field at [12, 15) the result is 7 bytes, the
    // first at 10. When fields hold everything, the count is 0 and the place stays -1.
    qint64 anzahl = bis - von, erste = -1;
    qint64 p = von;
    for (const Bildteile::Bereich& b : s.bekannt) {
        const qint64 anfang = std::max(b.anfang, von), ende = std::min(b.anfang + b.laenge, bis);
        if (ende <= anfang) continue;
        if (erste < 0 && p < anfang) erste = p;
        anzahl -= ende - anfang;
        p = std::max(p, ende);
    }
    if (erste < 0 && p < bis) erste = p;
    return {anzahl, erste};
}

// The bytes outside the known fields, section by section of the same name.
std::optional<Bytes> bytesVergleichen(const Stand& a, const Stand& b,
                                      const QHash<QString, QHash<qsizetype, qsizetype>>& zuordnung)
{
    // Points into `b.abschnitte`, which stays unchanged during the comparison.
    QHash<QString, const Bildteile::Abschnitt*> nachName;
    for (const Bildteile::Abschnitt& abschnitt : b.abschnitte)
        nachName.insert(abschnitt.name, &abschnitt);
    Bytes bytes;
    bool erste = true;
    const auto zaehlen = [&bytes, &erste](qint64 von, qint64 nach, qint64 anzahl = 1) {
        // A count of 0 comes with the place -1, which must not be taken for the first difference.
        if (anzahl == 0) return;
        // The first difference is the first one met in the order of the first file's sections,
        // with its offset in each file.
        if (erste) bytes.ersteVon = von, bytes.ersteNach = nach, erste = false;
        bytes.anzahl += anzahl;
    };
    for (const Bildteile::Abschnitt& x : a.abschnitte) {
        const std::optional<QString> name = gegenstueck(x.name, zuordnung);
        const Bildteile::Abschnitt* y = name ? nachName.value(*name) : nullptr;
        // Without a counterpart there is nothing to hold the bytes against, so the section adds
        // nothing to the count.
        if (!y) continue;
        const qint64 gemeinsam = std::min(x.laenge, y->laenge);
        // Files mostly agree: only where bytes differ is it asked whether a field holds them.
        const char* anfangA = a.bild.constData() + x.anfang;
        const char* endeA = anfangA + gemeinsam;
        const char* anfangB = b.bild.constData() + y->anfang;
        // Jumps from one differing byte to the next. p is short of the end inside the loop, so p +
        // 1 is at most the end.
        for (auto [p, q] = std::mismatch(anfangA, endeA, anfangB); p != endeA;
             std::tie(p, q) = std::mismatch(p + 1, endeA, q + 1)) {
            const qint64 i = p - anfangA;
            // Offsets are taken relative to each section, since a section may lie elsewhere in the
            // second file. A byte that a field holds in either file is left to the field
            // comparison.
            if (!bekannt(a, x.anfang + i) && !bekannt(b, y->anfang + i))
                zaehlen(x.anfang + i, y->anfang + i);
        }
        // What one section has past the other's end differs, unless a field holds it.
        const auto rest = [&zaehlen](const Stand& s, qint64 von, qint64 bis, qint64 dort,
                                     bool erster) {
            const auto [anzahl, ort] = unbekannteIn(s, von, bis);
            if (erster)
                zaehlen(ort, dort, anzahl);
            else
                zaehlen(dort, ort, anzahl);
        };
        // At least one of these two ranges is empty, as the common part is as long as the shorter
        // section. The side that has ended is given by the offset of its end.
        rest(a, x.anfang + gemeinsam, x.anfang + x.laenge, y->anfang + gemeinsam, true);
        rest(b, y->anfang + gemeinsam, y->anfang + y->laenge, x.anfang + gemeinsam, false);
    }
    if (bytes.anzahl == 0) return std::nullopt;
    return bytes;
}

// Translates for `Leser::Spieler`; any other reader gets the English text as it stands, so that
// output does not vary with the language.
QString wort(const char* englisch, Leser leser)
{
    return leser == Leser::Spieler ? QCoreApplication::translate("Vergleich", englisch)
                                   : QString::fromUtf8(englisch);
}

QString bytezeile(const Bytes& bytes, Leser leser)
{
    // One offset is enough while the byte sits at the same place in both files; otherwise both are
    // given, as in "120 -> 136".
    const QString ort = bytes.ersteVon == bytes.ersteNach
                            ? QString::number(bytes.ersteVon)
                            : QStringLiteral("%1 -> %2").arg(bytes.ersteVon).arg(bytes.ersteNach);
    return wort(QT_TRANSLATE_NOOP(
                    "Vergleich",
                    "bytes outside the known fields: %1 differ, the first at offset %2"),
                leser)
        .arg(bytes.anzahl)
        .arg(ort);
}

} // namespace

// With `imBild` the snapshot's image is a view of `Puffer`, not a copy: it holds only while
// `Puffer` keeps its contents. Without a record the snapshot stays empty but for the extract.
Stand aufnehmen(Auszug auszug, bool imBild)
{
    Stand stand{std::move(auszug), {}, {}, {}};
    if (!stand.auszug.satz) return stand;
    // `Dateilaenge` is the index of the last byte, one less than the size.
    const qint64 laenge = qint64(Daten::Dateilaenge) + 1;
    const char* bild = reinterpret_cast<const char*>(Daten::Puffer);
    stand.bild = imBild ? QByteArray::fromRawData(bild, laenge) : QByteArray(bild, laenge);
    const Felder::Beschreibung& art = stand.auszug.satz->beschreibung();
    Bildteile teile = art.teile ? art.teile() : Bildteile();
    // Sorting comes before merging, as the loop below looks at the last merged place alone.
    // `bekannt` and `unbekannteIn` need the outcome: sorted places with gaps between them.
    std::sort(teile.bekannt.begin(), teile.bekannt.end(),
              [](const Bildteile::Bereich& x, const Bildteile::Bereich& y) {
                  return x.anfang < y.anfang;
              });
    // Fields that touch or overlap become one place.
    for (const Bildteile::Bereich& b : teile.bekannt) {
        if (!stand.bekannt.isEmpty() &&
            b.anfang <= stand.bekannt.last().anfang + stand.bekannt.last().laenge) {
            Bildteile::Bereich& letzter = stand.bekannt.last();
            // The larger length wins, so a field inside another does not shorten it: {0, 10} and
            // {2, 3} stay 10 long, while {0, 4} and {2, 6} become {0, 8}.
            letzter.laenge = std::max(letzter.laenge, b.anfang + b.laenge - letzter.anfang);
        } else {
            stand.bekannt.append(b);
        }
    }
    stand.abschnitte = teile.abschnitte;
    // A kind without sections is compared as one nameless section over the whole file, which meets
    // its like in the other snapshot.
    if (stand.abschnitte.isEmpty()) stand.abschnitte.append({QString(), 0, laenge});
    return stand;
}

// The reader takes its input from the global image, so the bytes are put there for the duration of
// the call. Nothing else may rely on `Puffer`, `Dateilaenge` or `Dateiname` in the meantime.
Ergebnis<Stand> ausBytes(QByteArrayView bytes, const QString& dateiname, Auszug (*leser)())
{
    if (bytes.size() > Daten::PufferGroesse)
        return Fehlschlag(
            QCoreApplication::translate("Vergleich", "the file is larger than the editor opens"));
    const qint64 jetzt = qint64(Daten::Dateilaenge) + 1;
    // Saves as much as the longer of both files covers, so every byte overwritten below is
    // restored. This has to be a real copy, since its source is about to change.
    const QByteArray bild(reinterpret_cast<const char*>(Daten::Puffer),
                          std::max(jetzt, qint64(bytes.size())));
    const qint32 laenge = Daten::Dateilaenge;
    const QString name = Daten::Dateiname;
    std::copy(bytes.begin(), bytes.end(), Daten::Puffer);
    Daten::Dateilaenge = qint32(bytes.size() - 1);
    Daten::Dateiname = dateiname;
    Auszug auszug = leser();
    // `aufnehmen` reads the image and its length itself, so it must run before they are put back.
    // A failed reading passes through the same restoring lines.
    Ergebnis<Stand> stand = auszug.satz ? Ergebnis<Stand>(aufnehmen(std::move(auszug)))
                                        : Ergebnis<Stand>(Fehlschlag(auszug.fehler));
    std::copy(bild.begin(), bild.end(), Daten::Puffer);
    Daten::Dateilaenge = laenge;
    Daten::Dateiname = name;
    return stand;
}

bool gleicheArt(const Stand& von, const Stand& nach)
{
    // Kinds are told apart by the address of their description, not by its contents; a snapshot
    // without a record matches none.
    return von.auszug.satz && nach.auszug.satz &&
           &von.auszug.satz->beschreibung() == &nach.auszug.satz->beschreibung();
}

Unterschiede vergleichen(const Stand& von, const Stand& nach)
{
    // Different kinds give an empty result, just as equal files do; `gleicheArt` tells the two
    // cases apart.
    if (!gleicheArt(von, nach)) return {};
    const Felder::Beschreibung& art = von.auszug.satz->beschreibung();
    Feldvergleich felder(art);
    // Must come before the byte comparison, which uses the `zuordnung` this call fills.
    felder.wert(art.json(*von.auszug.satz), art.json(*nach.auszug.satz), {}, {});
    return {felder.zeilen, bytesVergleichen(von, nach, felder.zuordnung)};
}

QStringList zeilen(const Unterschiede& unterschiede, Leser leser)
{
    QStringList ergebnis;
    for (const Zeile& z : unterschiede.felder) {
        if (z.von.isUndefined())
            ergebnis << z.schluessel + wort(QT_TRANSLATE_NOOP("Vergleich", ": added %1"), leser)
                                           .arg(Felder::kompakt(z.name));
        else if (z.nach.isUndefined())
            ergebnis << z.schluessel + wort(QT_TRANSLATE_NOOP("Vergleich", ": removed %1"), leser)
                                           .arg(Felder::kompakt(z.name));
        else
            ergebnis << z.schluessel + QStringLiteral(": ") + Felder::kompakt(z.von) +
                            QStringLiteral(" -> ") + Felder::kompakt(z.nach);
    }
    // The bytes share a single line behind the fields, with their count and the first place
    // instead of each value.
    if (unterschiede.bytes) ergebnis << bytezeile(*unterschiede.bytes, leser);
    return ergebnis;
}

QJsonArray json(const Unterschiede& unterschiede)
{
    QJsonArray ergebnis;
    // Inserting an undefined value into a QJsonObject leaves the key out; null keeps "from" and
    // "to" present for entries added or removed.
    const auto seite = [](const QJsonValue& wert) {
        return wert.isUndefined() ? QJsonValue(QJsonValue::Null) : wert;
    };
    for (const Zeile& z : unterschiede.felder)
        ergebnis.append(QJsonObject{{QStringLiteral("key"), z.schluessel},
                                    {QStringLiteral("from"), seite(z.von)},
                                    {QStringLiteral("to"), seite(z.nach)}});
    // Here "from" and "to" are the offsets of the first differing byte, not values as in the
    // entries for fields.
    if (const auto& b = unterschiede.bytes)
        ergebnis.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("bytes")},
                                    {QStringLiteral("count"), b->anzahl},
                                    {QStringLiteral("from"), b->ersteVon},
                                    {QStringLiteral("to"), b->ersteNach}});
    return ergebnis;
}

QString zusammenfassung(const Unterschiede& unterschiede)
{
    if (unterschiede.keine()) return QStringLiteral("no change");
    QStringList teile;
    if (const qsizetype n = unterschiede.felder.size()) {
        QStringList namen;
        // Names two fields at most, so the summary stays short: three changes read "3 fields: a,
        // b, ...", and five bytes besides add "; 5 other bytes".
        for (qsizetype i = 0; i < std::min<qsizetype>(n, 2); ++i)
            namen << unterschiede.felder[i].schluessel;
        if (n > 2) namen << QStringLiteral("...");
        teile << (n == 1 ? QStringLiteral("1 field: ") : QStringLiteral("%1 fields: ").arg(n)) +
                     namen.join(QStringLiteral(", "));
    }
    if (const auto& b = unterschiede.bytes)
        teile << QStringLiteral("%1 other bytes").arg(b->anzahl);
    return teile.join(QStringLiteral("; "));
}

} // namespace Vergleich
