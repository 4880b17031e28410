#include "app/cli/Aenderungen.h"

#include "base/Editorfenster.h"
#include "base/Textfeld.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Aenderungen {
namespace {

using Felder::kompakt;
using Felder::Stellen;

// --- comparing and checking values

// Numbers by value, with -0 and +0 apart: the file stores them apart.
bool gleich(const QJsonValue& a, const QJsonValue& b, Typ typ)
{
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        if (std::signbit(x) != std::signbit(y)) return false;
        if (typ == Typ::Single) return float(x) == float(y);
        return x == y;
    }
    return a == b;
}

// Whether `wert` has the type; if not, what was expected.
Ergebnis<> typPruefen(const QJsonValue& wert, Typ typ)
{
    const auto erwartet = [](bool passt, const char* text) -> Ergebnis<> {
        if (passt) return {};
        // Marked where each is written, said here in the player's language like the other refusals.
        return Fehlschlag(QCoreApplication::translate("Aenderungen", text));
    };
    switch (typ) {
    case Typ::Fest:
    case Typ::Text:
        return erwartet(wert.isString(), QT_TRANSLATE_NOOP("Aenderungen", "expected a string"));
    case Typ::Zahl:
        return erwartet(wert.isDouble(), QT_TRANSLATE_NOOP("Aenderungen", "expected a number"));
    case Typ::Single:
        if (!wert.isDouble())
            return erwartet(false, QT_TRANSLATE_NOOP("Aenderungen", "expected a number"));
        // Beyond the largest single the window keeps the old value: no store would take it.
        return erwartet(std::abs(wert.toDouble()) <= double(std::numeric_limits<float>::max()),
                        QT_TRANSLATE_NOOP("Aenderungen", "cannot be stored: a single holds no "
                                                         "number beyond 3.4028235e38"));
    case Typ::Ganzzahl:
        return erwartet(wert.isDouble() && std::trunc(wert.toDouble()) == wert.toDouble(),
                        QT_TRANSLATE_NOOP("Aenderungen", "expected a whole number"));
    case Typ::Wahrheit:
        return erwartet(wert.isBool(), QT_TRANSLATE_NOOP("Aenderungen", "expected true or false"));
    }
    return {};
}

// Walks the given changes alongside the record of the file.
class Pruefer
{
public:
    explicit Pruefer(const Felder::Beschreibung& art) : m_art(art) {}

    void objekt(const QJsonObject& gegeben, const QJsonObject& jetzt, const QString& schluessel,
                const QString& muster, const Stellen& stellen)
    {
        for (auto it = gegeben.begin(); it != gegeben.end(); ++it) {
            const QString s = schluessel.isEmpty() ? it.key() : schluessel + u'.' + it.key();
            const QString m = muster.isEmpty() ? it.key() : muster + u'.' + it.key();
            if (!jetzt.contains(it.key()))
                fehler(s, QCoreApplication::translate("Aenderungen", "unknown key"));
            else
                wert(it.value(), jetzt.value(it.key()), s, m, stellen);
        }
    }

    Pruefung ergebnis;

private:
    void fehler(const QString& schluessel, const QString& text)
    {
        ergebnis.fehler << schluessel + QStringLiteral(": ") + text;
    }

    void wert(QJsonValue gegeben, const QJsonValue& jetzt, const QString& schluessel,
              const QString& muster, const Stellen& stellen)
    {
        // Only a single keeps the sign of a zero.
        const Felder::Feld* feld = m_art.feld(muster);
        if (gegeben.toDouble() == Felder::NegativeNull && (!feld || feld->typ != Typ::Single))
            gegeben = 0;
        if (jetzt.isObject()) {
            if (!gegeben.isObject())
                return fehler(schluessel,
                              QCoreApplication::translate("Aenderungen", "expected an object"));
            return objekt(gegeben.toObject(), jetzt.toObject(), schluessel, muster, stellen);
        }
        if (jetzt.isArray()) {
            if (!gegeben.isArray())
                return fehler(schluessel,
                              QCoreApplication::translate("Aenderungen", "expected a list"));
            return liste(gegeben.toArray(), jetzt.toArray(), schluessel, muster, stellen);
        }
        if (!feld || feld->typ == Typ::Fest) return fest(gegeben, jetzt, schluessel);
        const Typ typ = feld->typ;
        if (gleich(gegeben, jetzt, typ)) return;
        if (const Ergebnis<> passt = typPruefen(gegeben, typ); !passt)
            return fehler(schluessel, passt.error());
        ergebnis.aenderungen.append(
            {schluessel, muster, stellen, gegeben, jetzt, typ, {}, 0, feld->hoechstens});
    }

    void liste(const QJsonArray& gegeben, const QJsonArray& jetzt, const QString& schluessel,
               const QString& muster, const Stellen& stellen)
    {
        for (int i = 0; i < gegeben.size(); ++i) {
            const QString s = schluessel + QStringLiteral("[%1]").arg(i);
            const QString m = muster + QStringLiteral("[]");
            const Felder::Liste* katalogliste = m_art.liste(m);
            const bool katalog =
                i >= jetzt.size() && katalogliste && !katalogliste->namensfeld.isEmpty();
            if (i >= jetzt.size() && !katalog)
                fehler(s, QCoreApplication::translate("Aenderungen",
                                                      "no such position, the list has %1")
                              .arg(jetzt.size()));
            // In every list, {} and null keep an entry as it is.
            else if (gegeben[i].isNull() ||
                     (gegeben[i].isObject() && gegeben[i].toObject().isEmpty()))
                continue;
            else if (katalog)
                katalogeintrag(gegeben[i], s, *katalogliste, int(jetzt.size()));
            else
                wert(gegeben[i], jetzt[i], s, m, Stellen(stellen) << i);
        }
    }

    // An entry past the file's own entries: a catalogue entry, chosen or not, by its name
    // and, where several share it, by its place among them.
    void katalogeintrag(const QJsonValue& gegeben, const QString& schluessel,
                        const Felder::Liste& liste, int eigene)
    {
        const QString& namensfeld = liste.namensfeld;
        const QString& wahlfeld = liste.wahlfeld;
        const QString vorkommensfeld = QStringLiteral("occurrence");
        if (!gegeben.isObject())
            return fehler(schluessel, QCoreApplication::translate(
                                          "Aenderungen", "expected an object with %1 and %2")
                                          .arg(namensfeld, wahlfeld));
        const QJsonObject eintrag = gegeben.toObject();
        for (const QString& k : eintrag.keys())
            if (k != namensfeld && k != wahlfeld && k != vorkommensfeld)
                fehler(schluessel + u'.' + k,
                       QCoreApplication::translate("Aenderungen",
                                                   "unknown key for a catalogue %1 (%2, %3 and %4)")
                           .arg(katalogart(liste), namensfeld, vorkommensfeld, wahlfeld));
        const QJsonValue name = eintrag.value(namensfeld);
        const QJsonValue gewaehlt = eintrag.value(wahlfeld);
        const QJsonValue vorkommen = eintrag.value(vorkommensfeld);
        if (!name.isString())
            return fehler(schluessel + u'.' + namensfeld,
                          QCoreApplication::translate("Aenderungen", "expected a string"));
        if (!gewaehlt.isBool())
            return fehler(schluessel + u'.' + wahlfeld,
                          QCoreApplication::translate("Aenderungen", "expected true or false"));
        if (!vorkommen.isUndefined() &&
            (!typPruefen(vorkommen, Typ::Ganzzahl) || vorkommen.toDouble() < 1))
            return fehler(
                schluessel + u'.' + vorkommensfeld,
                QCoreApplication::translate("Aenderungen", "expected a whole number from 1"));
        // A place beyond every list is one past its end, not 0, which means none was given.
        const int stelle =
            vorkommen.isUndefined()
                ? 0
                : int(std::min(vorkommen.toDouble(), double(std::numeric_limits<int>::max())));
        const auto gemeint = std::make_pair(name.toString(), std::max(stelle, 1));
        if (const auto frueher = m_katalog.constFind(gemeint); frueher != m_katalog.cend())
            return fehler(schluessel, QCoreApplication::translate(
                                          "Aenderungen", "names the same catalogue %1 as %2")
                                          .arg(katalogart(liste), frueher.value()));
        m_katalog.insert(gemeint, schluessel);
        // Catalogue entries start unchosen.
        if (!gewaehlt.toBool()) return;
        ergebnis.aenderungen.append({schluessel + u'.' + wahlfeld,
                                     liste.muster + u'.' + wahlfeld,
                                     {},
                                     gewaehlt,
                                     eigene,
                                     Typ::Wahrheit,
                                     name.toString(),
                                     stelle,
                                     0});
    }

    // What a catalogue's entries are called in messages: "car" for "cars[]".
    static QString katalogart(const Felder::Liste& liste)
    {
        QString name = liste.muster.section(u'.', -1).chopped(2);
        if (name.endsWith(u's')) name.chop(1);
        return name;
    }

    // A value shown but not edited in the window may only be given as it is.
    void fest(const QJsonValue& gegeben, const QJsonValue& jetzt, const QString& schluessel)
    {
        if (gleich(gegeben, jetzt, Typ::Text)) return;
        if (schluessel == QLatin1String("kind"))
            return fehler(schluessel,
                          QCoreApplication::translate("Aenderungen",
                                                      "%1 is not the kind of FILE, which is \"%2\"")
                              .arg(kompakt(gegeben), m_art.art));
        fehler(schluessel, QCoreApplication::translate("Aenderungen", "cannot be changed, it is %1")
                               .arg(kompakt(jetzt)));
    }

    const Felder::Beschreibung& m_art;
    // The catalogue entries named so far, by name and place among equal names.
    QMap<std::pair<QString, int>, QString> m_katalog;
};

// The value at the change's place in a record of the same shape.
QJsonValue nachschlagen(const QJsonObject& auszug, const QString& muster, const Stellen& stellen)
{
    QJsonValue wert = auszug;
    int stelle = 0;
    for (const QString& teil : muster.split(u'.')) {
        const bool liste = teil.endsWith(QLatin1String("[]"));
        wert = wert.toObject().value(liste ? teil.chopped(2) : teil);
        if (liste) wert = wert.toArray().at(stellen.value(stelle++, -1));
    }
    return wert;
}

} // namespace

Pruefung pruefen(const QJsonObject& gegeben, const Auszug& vorher)
{
    if (!vorher) return {{}, {vorher.error()}};
    const Felder::Beschreibung& beschreibung = vorher->beschreibung();
    Pruefer pruefer(beschreibung);
    // A line of a dump of several files names its file; it may go back to any file.
    QJsonObject ohneDatei = gegeben;
    ohneDatei.remove(QStringLiteral("file"));
    pruefer.objekt(ohneDatei, beschreibung.json(vorher->satz(), true), {}, {}, {});
    return pruefer.ergebnis;
}

Ergebnis<> eintragen(Editorfenster& fenster, const Felder::Beschreibung& beschreibung,
                     const QList<Aenderung>& aenderungen)
{
    QStringList fehler;
    const auto melden = [&fehler](const QString& schluessel, const Ergebnis<>& f) {
        if (!f) fehler << schluessel + QStringLiteral(": ") + f.error();
    };
    // The fields of a list entry without a setter of their own change together, entry by entry,
    // before the others, as one dialog changes them.
    std::map<std::pair<QString, int>, QList<const Aenderung*>> eintraege;
    for (const Aenderung& a : aenderungen) {
        const Felder::Feld* feld = beschreibung.feld(a.muster);
        if (feld && !feld->setzen && feld->typ != Typ::Fest && !a.stellen.isEmpty())
            eintraege[{a.muster.section(u'.', 0, -2), a.stellen.last()}] << &a;
    }
    for (const auto& [eintrag, teile] : eintraege) {
        const Felder::Liste* liste = beschreibung.liste(eintrag.first);
        const QString schluessel = teile.first()->schluessel.section(u'.', 0, -2);
        melden(schluessel, liste && liste->eintragSetzen
                               ? liste->eintragSetzen(fenster, eintrag.second, teile)
                               : Ergebnis<>(Fehlschlag(QCoreApplication::translate(
                                     "Aenderungen", "the window has no place for it"))));
    }
    for (const Aenderung& a : aenderungen) {
        const Felder::Feld* feld = beschreibung.feld(a.muster);
        if (feld && feld->setzen) melden(a.schluessel, feld->setzen(fenster, a));
    }
    if (!fehler.isEmpty()) return Fehlschlag(fehler.join(u'\n'));
    return {};
}

QStringList abweichungen(const Felder::Beschreibung& beschreibung,
                         const QList<Aenderung>& aenderungen, const QJsonObject& nachher)
{
    // Entries of the file's own that were unchosen leave it, and the entries after them move
    // up.
    std::map<QString, QList<int>> entfernt; // by the list's pattern
    for (const Aenderung& a : aenderungen)
        for (const Felder::Liste& liste : beschreibung.listen)
            if (!liste.wahlfeld.isEmpty() && a.muster == liste.muster + u'.' + liste.wahlfeld &&
                a.katalogname.isEmpty() && !a.wert.toBool())
                entfernt[liste.muster] << a.stellen.last();

    QStringList zeilen;
    for (const Aenderung& a : aenderungen) {
        if (a.typ == Typ::Wahrheit) continue;
        Stellen stellen = a.stellen;
        bool weg = false;
        for (const auto& [liste, positionen] : entfernt) {
            if (!a.muster.startsWith(liste + u'.')) continue;
            const int tiefe = int(liste.count(QLatin1String("[]"))) - 1;
            const int stelle = a.stellen[tiefe];
            weg = weg || positionen.contains(stelle);
            stellen[tiefe] -= int(std::count_if(positionen.begin(), positionen.end(),
                                                [stelle](int e) { return e < stelle; }));
        }
        if (weg) continue;
        const QJsonValue gespeichert = nachschlagen(nachher, a.muster, stellen);
        if (gleich(gespeichert, a.wert, a.typ)) continue;
        // A cut keeps the field's most characters, of which the record may read fewer back; a
        // text changed otherwise (a number read from it, a character the code page lacks) is
        // no cut.
        const QString gefragt = a.wert.toString();
        // A reader may read fewer characters than the writer stores (a replay's car): what it
        // read back begins what was stored, which the line then shows.
        const QString gesetzt =
            a.hoechstens > 0 ? Textfeld::speicherbar(gefragt, a.hoechstens) : QString();
        const bool ganz = gespeichert.isString() && a.hoechstens > 0 &&
                          gesetzt.size() > gespeichert.toString().size() &&
                          gesetzt.startsWith(gespeichert.toString());
        if (ganz && gesetzt == gefragt) continue;
        if (a.hoechstens > 0 && Textfeld::zeichenzahl(gefragt) > a.hoechstens &&
            gefragt.startsWith(ganz ? gesetzt : gespeichert.toString()))
            zeilen << a.schluessel +
                          QCoreApplication::translate("Aenderungen", ": cut to %1 characters")
                              .arg(a.hoechstens);
        else
            zeilen << a.schluessel + QCoreApplication::translate("Aenderungen", ": stored as %1")
                                         .arg(kompakt(ganz ? QJsonValue(gesetzt) : gespeichert));
    }
    return zeilen;
}

} // namespace Aenderungen
