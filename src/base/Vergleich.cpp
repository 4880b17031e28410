#include "base/Vergleich.h"

#include "base/Daten.h"
#include "base/Felder.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace Vergleich {

bool gleich(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble() &&
               std::signbit(a.toDouble()) == std::signbit(b.toDouble());
    return a == b;
}

namespace {

class Feldvergleich
{
public:
    explicit Feldvergleich(const Felder::Beschreibung& art) : m_art(art) {}

    void wert(const QJsonValue& a, const QJsonValue& b, const QString& schluessel,
              const QString& muster)
    {
        if (a.isObject() && b.isObject())
            return objekt(a.toObject(), b.toObject(), schluessel, muster);
        if (a.isArray() && b.isArray()) return liste(a.toArray(), b.toArray(), schluessel, muster);
        if (!gleich(a, b)) zeilen.append({schluessel, a, b});
    }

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
        for (const QString& k : b.keys())
            if (!a.contains(k)) schluesselliste.append(k);
        std::sort(schluesselliste.begin(), schluesselliste.end());
        for (const QString& k : schluesselliste) {
            const QString s = schluessel.isEmpty() ? k : schluessel + u'.' + k;
            const QString m = muster.isEmpty() ? k : muster + u'.' + k;
            wert(a.value(k), b.value(k), s, m);
        }
    }

    void liste(const QJsonArray& a, const QJsonArray& b, const QString& schluessel,
               const QString& muster)
    {
        const QString m = muster + QStringLiteral("[]");
        const Felder::Liste* l = m_art.liste(m);
        // A list as long in every file is compared by position; in one whose length varies
        // (the profile's cars) an entry added or removed is said so, and the entries around it
        // are still compared with their own.
        const QList<std::pair<qsizetype, qsizetype>> paare =
            l && l->laenge == 0 && a.size() != b.size() ? Vergleich::angleichen(a, b)
                                                        : nachStelle(a, b);
        QHash<qsizetype, qsizetype> stellen;
        const auto s = [&schluessel](qsizetype i) -> QString {
            return schluessel + QStringLiteral("[%1]").arg(i);
        };
        for (const auto& [i, j] : paare) {
            if (i >= 0 && j >= 0) {
                stellen.insert(i, j);
                wert(a[i], b[j], s(j), m);
            } else if (i >= 0) {
                zeilen.append({s(i), a[i], QJsonValue::Undefined, name(m, a[i])});
            } else {
                zeilen.append({s(j), QJsonValue::Undefined, b[j], name(m, b[j])});
            }
        }
        zuordnung.insert(schluessel, stellen);
    }

    static QList<std::pair<qsizetype, qsizetype>> nachStelle(const QJsonArray& a,
                                                             const QJsonArray& b)
    {
        QList<std::pair<qsizetype, qsizetype>> paare;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            paare.append({i < a.size() ? i : -1, i < b.size() ? i : -1});
        return paare;
    }

    // What names an entry added or removed: its name field where its list has one.
    QJsonValue name(const QString& muster, const QJsonValue& eintrag) const
    {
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

// The keys the field lines name, with every key above them ("cars[3].longName" also names
// "cars[3]" and "cars"): a field's bytes are shown when a line names its key.
QSet<QString> gezeigteSchluessel(const QList<Zeile>& zeilen)
{
    QSet<QString> gezeigt;
    for (const Zeile& z : zeilen) {
        for (qsizetype i = 0; i < z.schluessel.size(); ++i)
            if (z.schluessel[i] == u'.' || z.schluessel[i] == u'[')
                gezeigt.insert(z.schluessel.left(i));
        gezeigt.insert(z.schluessel);
    }
    return gezeigt;
}

// Which bytes of one file the field lines show, within one section; the lines name a list's
// entries as the second file numbers them, so a key of the first file's section `von` is
// asked under the name of the section `nach` it was compared with.
class Gezeigt
{
public:
    Gezeigt(const Stand& s, const QSet<QString>& schluessel, const QString& von = {},
            const QString& nach = {})
        : m_s(s), m_schluessel(schluessel), m_von(von), m_nach(nach)
    {
    }

    // How many bytes of [anfang, ende) no line shows, and the first of them.
    std::pair<qint64, qint64> nicht(qint64 anfang, qint64 ende) const
    {
        qint64 anzahl = 0, erste = -1, p = anfang;
        const auto luecke = [&](qint64 bis) {
            if (bis <= p) return;
            if (erste < 0) erste = p;
            anzahl += bis - p;
        };
        const auto start = std::upper_bound(m_s.reichweite.cbegin(), m_s.reichweite.cend(), anfang);
        for (auto i = start - m_s.reichweite.cbegin(); i < m_s.felder.size(); ++i) {
            const Bildteile::Bereich& f = m_s.felder[i];
            if (f.anfang >= ende) break;
            if (f.anfang + f.laenge <= p || !zeigt(f)) continue;
            luecke(std::min(f.anfang, ende));
            p = std::max(p, std::min(f.anfang + f.laenge, ende));
        }
        luecke(ende);
        return {anzahl, erste};
    }

private:
    bool zeigt(const Bildteile::Bereich& f) const
    {
        for (const QString& k : f.schluessel) {
            const bool imAbschnitt =
                m_von != m_nach && !m_von.isEmpty() &&
                (k == m_von || k.startsWith(m_von + u'.') || k.startsWith(m_von + u'['));
            if (m_schluessel.contains(imAbschnitt ? m_nach + k.mid(m_von.size()) : k)) return true;
        }
        return false;
    }

    const Stand& m_s;
    const QSet<QString>& m_schluessel;
    QString m_von, m_nach;
};

// The bytes that differ and no field line shows, section by section of the same name.
std::optional<Bytes> bytesVergleichen(const Stand& a, const Stand& b, const QList<Zeile>& zeilen,
                                      const QHash<QString, QHash<qsizetype, qsizetype>>& zuordnung)
{
    QHash<QString, const Bildteile::Abschnitt*> nachName;
    for (const Bildteile::Abschnitt& abschnitt : b.abschnitte)
        nachName.insert(abschnitt.name, &abschnitt);
    const QSet<QString> schluessel = gezeigteSchluessel(zeilen);
    Bytes bytes;
    bool erste = true;
    const auto zaehlen = [&bytes, &erste](qint64 von, qint64 nach, qint64 anzahl = 1) {
        if (anzahl == 0) return;
        if (erste) bytes.ersteVon = von, bytes.ersteNach = nach, erste = false;
        bytes.anzahl += anzahl;
    };
    for (const Bildteile::Abschnitt& x : a.abschnitte) {
        const std::optional<QString> name = gegenstueck(x.name, zuordnung);
        const Bildteile::Abschnitt* y = name ? nachName.value(*name) : nullptr;
        if (!y) continue;
        const Gezeigt inA(a, schluessel, x.name, y->name), inB(b, schluessel);
        const qint64 gemeinsam = std::min(x.laenge, y->laenge);
        // Files mostly agree: only where bytes differ is it asked whether a line shows them.
        const char* anfangA = a.bild.constData() + x.anfang;
        const char* endeA = anfangA + gemeinsam;
        const char* anfangB = b.bild.constData() + y->anfang;
        for (auto [p, q] = std::mismatch(anfangA, endeA, anfangB); p != endeA;
             std::tie(p, q) = std::mismatch(p + 1, endeA, q + 1)) {
            const qint64 i = p - anfangA;
            if (inA.nicht(x.anfang + i, x.anfang + i + 1).first &&
                inB.nicht(y->anfang + i, y->anfang + i + 1).first)
                zaehlen(x.anfang + i, y->anfang + i);
        }
        // What one section has past the other's end differs, unless a line shows it.
        const auto [anzahlA, ortA] = inA.nicht(x.anfang + gemeinsam, x.anfang + x.laenge);
        zaehlen(ortA, y->anfang + gemeinsam, anzahlA);
        const auto [anzahlB, ortB] = inB.nicht(y->anfang + gemeinsam, y->anfang + y->laenge);
        zaehlen(x.anfang + gemeinsam, ortB, anzahlB);
    }
    if (bytes.anzahl == 0) return std::nullopt;
    return bytes;
}

QString wort(const char* englisch, Leser leser)
{
    return leser == Leser::Spieler ? QCoreApplication::translate("Vergleich", englisch)
                                   : QString::fromUtf8(englisch);
}

QString bytezeile(const Bytes& bytes, Leser leser)
{
    const QString ort = bytes.ersteVon == bytes.ersteNach
                            ? QString::number(bytes.ersteVon)
                            : QStringLiteral("%1 -> %2").arg(bytes.ersteVon).arg(bytes.ersteNach);
    return wort(QT_TRANSLATE_NOOP(
                    "Vergleich",
                    "bytes that no field line shows: %1 differ, the first at offset %2"),
                leser)
        .arg(bytes.anzahl)
        .arg(ort);
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> angleichen(const QJsonArray& a, const QJsonArray& b)
{
    const qsizetype n = a.size(), k = b.size();
    std::vector<std::vector<int>> laenge(size_t(n + 1), std::vector<int>(size_t(k + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = k - 1; j >= 0; --j)
            laenge[i][j] = a[i] == b[j] ? laenge[i + 1][j + 1] + 1
                                        : std::max(laenge[i + 1][j], laenge[i][j + 1]);
    QList<std::pair<qsizetype, qsizetype>> paare;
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
    lueckeSchliessen(n, k);
    return paare;
}

Stand aufnehmen(Auszug auszug, bool imBild, const Daten::Bild& datei)
{
    Stand stand{std::move(auszug), {}, {}, {}, {}};
    if (!stand.auszug) return stand;
    const qint64 laenge = datei.laenge;
    const char* bild = reinterpret_cast<const char*>(datei.bytes);
    stand.bild = imBild ? QByteArray::fromRawData(bild, laenge) : QByteArray(bild, laenge);
    const Felder::Beschreibung& art = stand.auszug->beschreibung();
    Bildteile teile = art.teile ? art.teile(datei) : Bildteile(datei);
    std::sort(teile.bekannt.begin(), teile.bekannt.end(),
              [](const Bildteile::Bereich& x, const Bildteile::Bereich& y) {
                  return x.anfang < y.anfang;
              });
    stand.felder = teile.bekannt;
    qint64 reicht = 0;
    for (const Bildteile::Bereich& f : stand.felder)
        stand.reichweite.append(reicht = std::max(reicht, f.anfang + f.laenge));
    stand.abschnitte = teile.abschnitte;
    if (stand.abschnitte.isEmpty()) stand.abschnitte.append({QString(), 0, laenge});
    return stand;
}

Ergebnis<Stand> ausBytes(QByteArrayView bytes, const QString& dateiname,
                         Auszug (*leser)(const Daten::Bild&))
{
    // What Open would refuse is not compared either.
    if (bytes.size() > Daten::PufferGroesse)
        return Fehlschlag(
            QCoreApplication::translate("Vergleich", "the file is larger than the editor opens"));
    const Daten::Bild bild = Daten::Bild::aus(bytes, dateiname);
    Auszug auszug = leser(bild);
    if (!auszug) return Fehlschlag(auszug.error());
    return aufnehmen(std::move(auszug), false, bild);
}

bool gleicheArt(const Stand& von, const Stand& nach)
{
    return von.auszug && nach.auszug && &von.auszug->beschreibung() == &nach.auszug->beschreibung();
}

Unterschiede vergleichen(const Stand& von, const Stand& nach)
{
    if (!gleicheArt(von, nach)) return {};
    const Felder::Beschreibung& art = von.auszug->beschreibung();
    Feldvergleich felder(art);
    felder.wert(art.json(von.auszug->satz()), art.json(nach.auszug->satz()), {}, {});
    return {felder.zeilen, bytesVergleichen(von, nach, felder.zeilen, felder.zuordnung)};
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
    if (unterschiede.bytes) ergebnis << bytezeile(*unterschiede.bytes, leser);
    return ergebnis;
}

QJsonArray json(const Unterschiede& unterschiede)
{
    QJsonArray ergebnis;
    const auto seite = [](const QJsonValue& wert) {
        return wert.isUndefined() ? QJsonValue(QJsonValue::Null) : wert;
    };
    for (const Zeile& z : unterschiede.felder)
        ergebnis.append(QJsonObject{{QStringLiteral("key"), z.schluessel},
                                    {QStringLiteral("from"), seite(z.von)},
                                    {QStringLiteral("to"), seite(z.nach)}});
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
