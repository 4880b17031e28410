#include "app/Aenderungen.h"

#include "base/Editorfenster.h"
#include "base/Textfeld.h"
#include "profile/Autotexte.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"
#include "records/Rekord.h"
#include "records/Rekordlayout.h"
#include "replay/Replaylayout.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QScrollBar>

#include <cmath>
#include <map>

namespace Aenderungen {
namespace {

using Stellen = QList<int>;

// The control that takes a value; for a list, the item too. Without a control, `fehler` may
// say why.
struct Ziel
{
    Ziel(QWidget* s = nullptr, int z = -1) : steuerelement(s), zeile(z) {}
    static Ziel ohne(QString grund)
    {
        Ziel ziel;
        ziel.fehler = std::move(grund);
        return ziel;
    }

    QWidget* steuerelement = nullptr;
    int zeile = -1;
    QString fehler;
};

// Finds the control for a value in the open window, paging there first as a user would.
using Finden = Ziel (*)(Editorfenster& fenster, const Aenderung& aenderung);

struct Feld
{
    Typ typ;
    Finden finden = nullptr;
    // Instead of `finden`: the box of this name takes the value. Neither: a profile car's text,
    // which only the edit dialog changes.
    const char* box = nullptr;
    // The most characters a text of the field stores; 0: a value that is not cut.
    int hoechstens = 0;
};

struct Artfelder
{
    std::map<QString, Feld> felder; // by muster
    // The list whose entries past the file's own address catalogue cars by long name.
    QString katalogliste;
    // Values the record leaves out because they are always the same.
    void (*ergaenzen)(QJsonObject& auszug) = nullptr;
};

template <typename T> T* kind(Editorfenster& fenster, const QString& name)
{
    return fenster.findChild<T*>(name);
}

QString kompakt(const QJsonValue& wert)
{
    const QByteArray json = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

Ziel box(Editorfenster& fenster, const QString& name)
{
    return {kind<QLineEdit>(fenster, name)};
}

Ziel textbox(Editorfenster& fenster, int nummer)
{
    return box(fenster, QStringLiteral("Text%1").arg(nummer));
}

// --- records: one track a page; the window pages there as its scroll bar does, storing the
// page left.

// The records window on track `strecke` (0-based), or none.
Rekord* streckeZeigen(Editorfenster& fenster, int strecke)
{
    auto* rekord = qobject_cast<Rekord*>(&fenster);
    if (!rekord || strecke < 0 || strecke >= Rekordlayout::Strecken) return nullptr;
    rekord->streckeZeigen(strecke + 1);
    return rekord;
}

// The box of position `stellen[1]` on track `stellen[0]`: 0 holder, 1 car, 2 to 4 the time.
template <int Feld> Ziel rekordbox(Editorfenster& fenster, const Aenderung& a)
{
    const Rekord* rekord = streckeZeigen(fenster, a.stellen[0]);
    if (!rekord) return {};
    const int zeile = a.stellen[1] + 1;
    if constexpr (Feld == 0)
        return {rekord->namenBox(zeile)};
    else if constexpr (Feld == 1)
        return {rekord->autoBox(zeile)};
    else
        return {rekord->zeitBoxen(zeile)[Feld - 2]};
}

const Artfelder& trk()
{
    static const Artfelder art{
        {
            {QStringLiteral("tracks[].records[].holder"),
             {Typ::Text, rekordbox<0>, nullptr, Rekordlayout::GroessteLaenge}},
            {QStringLiteral("tracks[].records[].car"),
             {Typ::Text, rekordbox<1>, nullptr, Rekordlayout::GroessteLaenge}},
            {QStringLiteral("tracks[].records[].minutes"), {Typ::Text, rekordbox<2>}},
            {QStringLiteral("tracks[].records[].seconds"), {Typ::Text, rekordbox<3>}},
            {QStringLiteral("tracks[].records[].hundredths"), {Typ::Text, rekordbox<4>}},
        },
        {},
        nullptr};
    return art;
}

// --- replay

namespace RL = Replaylayout;

// Field f (0 holder, 1 car, 2 minutes, 3 seconds, 4 hundredths) of position r (0-based): the
// first row counts up from Text1, the others down from Text5·(r + 1).
template <int F> Ziel replayzeile(Editorfenster& fenster, const Aenderung& a)
{
    const int r = a.stellen[0];
    return textbox(fenster, r == 0 ? 1 + F : 5 * (r + 1) - F);
}

Ziel replaystrecke(Editorfenster& fenster, const Aenderung& a)
{
    auto* liste = kind<QListWidget>(fenster, QStringLiteral("List1"));
    if (!liste) return {};
    const auto treffer = liste->findItems(a.wert.toString(), Qt::MatchExactly);
    return {liste, treffer.isEmpty() ? -1 : liste->row(treffer.first())};
}

Ziel replayrichtung(Editorfenster& fenster, const Aenderung& a)
{
    const QString richtung = a.wert.toString();
    if (richtung == QLatin1String("forward"))
        return {kind<QAbstractButton>(fenster, QStringLiteral("Option1"))};
    if (richtung == QLatin1String("rewind"))
        return {kind<QAbstractButton>(fenster, QStringLiteral("Option2"))};
    return {};
}

const Artfelder& rpl()
{
    static const Artfelder art{
        {
            {QStringLiteral("driver"),
             {.typ = Typ::Text, .box = "tName", .hoechstens = RL::FahrerHoechstens}},
            {QStringLiteral("car"),
             {.typ = Typ::Text, .box = "tAuto", .hoechstens = RL::AutoHoechstens}},
            {QStringLiteral("laps"), {.typ = Typ::Zahl, .box = "tRunden"}},
            {QStringLiteral("track"), {Typ::Text, replaystrecke}},
            {QStringLiteral("direction"), {Typ::Text, replayrichtung}},
            {QStringLiteral("holdsRoadFront"), {.typ = Typ::Zahl, .box = "Text41"}},
            {QStringLiteral("holdsRoadBack"), {.typ = Typ::Zahl, .box = "Text42"}},
            {QStringLiteral("tirePressureFront"), {.typ = Typ::Zahl, .box = "Text43"}},
            {QStringLiteral("tirePressureBack"), {.typ = Typ::Zahl, .box = "Text44"}},
            {QStringLiteral("records[].holder"),
             {Typ::Text, replayzeile<0>, nullptr, RL::HalterHoechstens}},
            {QStringLiteral("records[].car"),
             {Typ::Text, replayzeile<1>, nullptr, RL::RekordautoHoechstens}},
            {QStringLiteral("records[].minutes"), {Typ::Text, replayzeile<2>}},
            {QStringLiteral("records[].seconds"), {Typ::Text, replayzeile<3>}},
            {QStringLiteral("records[].hundredths"), {Typ::Text, replayzeile<4>}},
        },
        {},
        nullptr};
    return art;
}

// --- profile

Ziel profilbild(Editorfenster& fenster, const Aenderung& a)
{
    return {kind<QAbstractButton>(fenster, QStringLiteral("OptionBild%1").arg(a.wert.toInteger()))};
}

Ziel profilfortschritt(Editorfenster& fenster, const Aenderung& a)
{
    return {kind<QListWidget>(fenster, QStringLiteral("Level")), int(a.wert.toInteger(-1))};
}

// A car of the profile by position; a catalogue car by its long name, after the profile's own,
// and where several share that name by its place among them.
Ziel profilauto(Editorfenster& fenster, const Aenderung& a)
{
    auto* liste = kind<QListWidget>(fenster, QStringLiteral("ListAutobesitz"));
    if (!liste || a.katalogname.isEmpty()) return {liste, a.stellen[0]};
    QList<int> zeilen;
    // For a catalogue car `vorher` holds the number of the profile's own cars.
    for (int zeile = a.vorher.toInt(); zeile < liste->count(); ++zeile)
        if (liste->item(zeile)->text() == a.katalogname) zeilen << zeile;
    if (a.vorkommen == 0 && zeilen.size() > 1)
        return Ziel::ohne(
            QStringLiteral("%1 catalogue cars are named %2: give \"occurrence\" from 1 to %1")
                .arg(zeilen.size())
                .arg(kompakt(a.katalogname)));
    const int stelle = std::max(a.vorkommen, 1) - 1;
    return {liste, stelle < zeilen.size() ? zeilen[stelle] : -1};
}

// The profile's own cars are all ticked; their record does not say so.
void autosBesessen(QJsonObject& auszug)
{
    QJsonArray autos = auszug.value(QLatin1String("cars")).toArray();
    for (qsizetype i = 0; i < autos.size(); ++i) {
        QJsonObject wagen = autos[i].toObject();
        wagen.insert(QStringLiteral("owned"), true);
        autos[i] = wagen;
    }
    auszug.insert(QStringLiteral("cars"), autos);
}

const Artfelder& sav()
{
    static const Artfelder art{
        .felder =
            {
                {QStringLiteral("name"),
                 {.typ = Typ::Text, .box = "Text1", .hoechstens = Profil::NameHoechstens}},
                {QStringLiteral("money"), {.typ = Typ::Zahl, .box = "Text2"}},
                {QStringLiteral("picture"), {Typ::Ganzzahl, profilbild}},
                {QStringLiteral("progress"), {Typ::Ganzzahl, profilfortschritt}},
                {QStringLiteral("cars[].owned"), {Typ::Wahrheit, profilauto}},
                {QStringLiteral("cars[].longName"),
                 {.typ = Typ::Text,
                  .hoechstens = Autotexte::Jahrlaenge + 1 + Autotexte::ModellHoechstens}},
                {QStringLiteral("cars[].shortName"),
                 {.typ = Typ::Text, .hoechstens = Autotexte::KurzHoechstens}},
                {QStringLiteral("cars[].textures"),
                 {.typ = Typ::Text, .hoechstens = Autotexte::DateinameHoechstens}},
                {QStringLiteral("cars[].drivingProperties"),
                 {.typ = Typ::Text, .hoechstens = Autotexte::DateinameHoechstens}},
            },
        .katalogliste = QStringLiteral("cars"),
        .ergaenzen = autosBesessen};
    return art;
}

// --- driving properties

// Point i of the curve: the four boxes show points v to v + 3 of ScrollBeschl's value v.
Ziel beschleunigung(Editorfenster& fenster, const Aenderung& a)
{
    auto* leiste = kind<QScrollBar>(fenster, QStringLiteral("ScrollBeschl"));
    if (!leiste) return {};
    const int punkt = a.stellen[0];
    leiste->setValue(std::min(punkt, leiste->maximum()));
    return box(fenster, QStringLiteral("Besch%1").arg(punkt - leiste->value() + 1));
}

const Artfelder& sim()
{
    static const Artfelder art{
        {
            {QStringLiteral("gears"), {.typ = Typ::Zahl, .box = "GangZahl"}},
            {QStringLiteral("reverse"), {.typ = Typ::Single, .box = "GangR"}},
            {QStringLiteral("neutral"), {.typ = Typ::Single, .box = "GangN"}},
            {QStringLiteral("gear1"), {.typ = Typ::Single, .box = "Gang1"}},
            {QStringLiteral("gear2"), {.typ = Typ::Single, .box = "Gang2"}},
            {QStringLiteral("gear3"), {.typ = Typ::Single, .box = "Gang3"}},
            {QStringLiteral("gear4"), {.typ = Typ::Single, .box = "Gang4"}},
            {QStringLiteral("gear5"), {.typ = Typ::Single, .box = "Gang5"}},
            {QStringLiteral("gear6"), {.typ = Typ::Single, .box = "Gang6"}},
            {QStringLiteral("maxRpm"), {.typ = Typ::Single, .box = "UMinText"}},
            {QStringLiteral("acceleration[]"), {Typ::Single, beschleunigung}},
            {QStringLiteral("mass"), {.typ = Typ::Single, .box = "Text1"}},
            {QStringLiteral("steering"), {.typ = Typ::Single, .box = "Text2"}},
            {QStringLiteral("tireMass"), {.typ = Typ::Single, .box = "Text5"}},
            {QStringLiteral("tiltCurve"), {.typ = Typ::Single, .box = "Text3"}},
            {QStringLiteral("tiltBraking"), {.typ = Typ::Single, .box = "Text4"}},
        },
        {},
        nullptr};
    return art;
}

const Artfelder* artfelder(const QString& name)
{
    if (name == QLatin1String("trk")) return &trk();
    if (name == QLatin1String("rpl")) return &rpl();
    if (name == QLatin1String("sav")) return &sav();
    if (name == QLatin1String("sim")) return &sim();
    return nullptr;
}

// --- comparing and checking values

// Numbers by value, with -0 and +0 apart: the file stores them apart.
bool gleich(const QJsonValue& a, const QJsonValue& b, Typ typ)
{
    // Zero equals zero in C++ whatever its sign, so the sign bits are compared first. A Single is
    // compared after rounding to float: 0.1 as typed and the double that a stored float 0.1 widens
    // to differ as doubles, but are the same value in the file.
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        if (std::signbit(x) != std::signbit(y)) return false;
        if (typ == Typ::Single) return float(x) == float(y);
        return x == y;
    }
    return a == b;
}

// Empty when `wert` has the type, else what was expected.
QString typFehler(const QJsonValue& wert, Typ typ)
{
    switch (typ) {
    case Typ::Text:
        return wert.isString() ? QString() : QStringLiteral("expected a string");
    case Typ::Zahl:
    case Typ::Single:
        return wert.isDouble() ? QString() : QStringLiteral("expected a number");
    case Typ::Ganzzahl: {
        const double zahl = wert.toDouble(0.5);
        return wert.isDouble() && std::trunc(zahl) == zahl
                   ? QString()
                   : QStringLiteral("expected a whole number");
    }
    case Typ::Wahrheit:
        return wert.isBool() ? QString() : QStringLiteral("expected true or false");
    }
    return {};
}

// Walks the given changes alongside the record of the file.
class Pruefer
{
public:
    Pruefer(const Artfelder& art, const QString& artname) : m_art(art), m_artname(artname) {}

    void objekt(const QJsonObject& gegeben, const QJsonObject& jetzt, const QString& schluessel,
                const QString& muster, const Stellen& stellen)
    {
        // Only the given keys are visited, which is why a key left out is no change. Key and
        // pattern grow together and differ only in list positions; at the top level both are empty
        // and no dot is put in front.
        for (auto it = gegeben.begin(); it != gegeben.end(); ++it) {
            const QString s = schluessel.isEmpty() ? it.key() : schluessel + u'.' + it.key();
            const QString m = muster.isEmpty() ? it.key() : muster + u'.' + it.key();
            if (!jetzt.contains(it.key()))
                fehler(s, QStringLiteral("unknown key"));
            else
                wert(it.value(), jetzt.value(it.key()), s, m, stellen);
        }
    }

    // An error does not end the walk, so one run reports them all. Changes may therefore stand
    // here beside errors, and a caller must look at the errors before using them.
    Pruefung ergebnis;

private:
    void fehler(const QString& schluessel, const QString& text)
    {
        ergebnis.fehler << schluessel + QStringLiteral(": ") + text;
    }

    void wert(const QJsonValue& gegeben, const QJsonValue& jetzt, const QString& schluessel,
              const QString& muster, const Stellen& stellen)
    {
        if (jetzt.isObject()) {
            if (!gegeben.isObject())
                return fehler(schluessel, QStringLiteral("expected an object"));
            return objekt(gegeben.toObject(), jetzt.toObject(), schluessel, muster, stellen);
        }
        if (jetzt.isArray()) {
            if (!gegeben.isArray()) return fehler(schluessel, QStringLiteral("expected a list"));
            return liste(gegeben.toArray(), jetzt.toArray(), schluessel, muster, stellen);
        }
        const auto feld = m_art.felder.find(muster);
        if (feld == m_art.felder.end()) return fest(gegeben, jetzt, schluessel);
        const Typ typ = feld->second.typ;
        if (gleich(gegeben, jetzt, typ)) return;
        if (const QString t = typFehler(gegeben, typ); !t.isEmpty()) return fehler(schluessel, t);
        ergebnis.aenderungen.append(
            {schluessel, muster, stellen, gegeben, jetzt, typ, {}, 0, feld->second.hoechstens});
    }

    void liste(const QJsonArray& gegeben, const QJsonArray& jetzt, const QString& schluessel,
               const QString& muster, const Stellen& stellen)
    {
        for (int i = 0; i < gegeben.size(); ++i) {
            const QString s = schluessel + QStringLiteral("[%1]").arg(i);
            const QString m = muster + QStringLiteral("[]");
            const bool katalog = i >= jetzt.size() && muster == m_art.katalogliste;
            if (i >= jetzt.size() && !katalog)
                fehler(s, QStringLiteral("no such position, the list has %1").arg(jetzt.size()));
            // In every list, {} and null keep an entry as it is.
            else if (gegeben[i].isNull() ||
                     (gegeben[i].isObject() && gegeben[i].toObject().isEmpty()))
                continue;
            else if (katalog)
                katalogauto(gegeben[i], s, m, int(jetzt.size()));
            else
                wert(gegeben[i], jetzt[i], s, m, Stellen(stellen) << i);
        }
    }

    // An entry past the profile's own cars: a catalogue car, ticked or not, by its long name
    // and, where several share it, by its place among them.
    void katalogauto(const QJsonValue& gegeben, const QString& schluessel, const QString& muster,
                     int eigene)
    {
        if (!gegeben.isObject())
            return fehler(schluessel, QStringLiteral("expected an object with longName and owned"));
        const QJsonObject eintrag = gegeben.toObject();
        for (const QString& k : eintrag.keys())
            if (k != QLatin1String("longName") && k != QLatin1String("owned") &&
                k != QLatin1String("occurrence"))
                fehler(schluessel + u'.' + k, QStringLiteral("unknown key for a catalogue car "
                                                             "(longName, occurrence and owned)"));
        const QJsonValue name = eintrag.value(QLatin1String("longName"));
        const QJsonValue besessen = eintrag.value(QLatin1String("owned"));
        const QJsonValue vorkommen = eintrag.value(QLatin1String("occurrence"));
        if (!name.isString())
            return fehler(schluessel + QStringLiteral(".longName"),
                          QStringLiteral("expected a string"));
        if (!besessen.isBool())
            return fehler(schluessel + QStringLiteral(".owned"),
                          QStringLiteral("expected true or false"));
        if (!vorkommen.isUndefined() &&
            (!typFehler(vorkommen, Typ::Ganzzahl).isEmpty() || vorkommen.toDouble() < 1))
            return fehler(schluessel + QStringLiteral(".occurrence"),
                          QStringLiteral("expected a whole number from 1"));
        const int stelle = vorkommen.toInt(0);
        const auto gemeint = std::make_pair(name.toString(), std::max(stelle, 1));
        if (const auto frueher = m_katalogautos.constFind(gemeint);
            frueher != m_katalogautos.cend())
            return fehler(schluessel,
                          QStringLiteral("names the same catalogue car as ") + frueher.value());
        m_katalogautos.insert(gemeint, schluessel);
        // Catalogue cars start unticked.
        if (!besessen.toBool()) return;
        ergebnis.aenderungen.append({schluessel + QStringLiteral(".owned"),
                                     muster + QStringLiteral(".owned"),
                                     {},
                                     besessen,
                                     eigene,
                                     Typ::Wahrheit,
                                     name.toString(),
                                     stelle,
                                     0});
    }

    // A value shown but not edited in the window may only be given as it is.
    void fest(const QJsonValue& gegeben, const QJsonValue& jetzt, const QString& schluessel)
    {
        if (gleich(gegeben, jetzt, Typ::Text)) return;
        if (schluessel == QLatin1String("kind"))
            return fehler(schluessel, kompakt(gegeben) +
                                          QStringLiteral(" is not the kind of "
                                                         "FILE, which is \"") +
                                          m_artname + u'"');
        fehler(schluessel, QStringLiteral("cannot be changed, it is ") + kompakt(jetzt));
    }

    const Artfelder& m_art;
    QString m_artname;
    // The catalogue cars named so far, by long name and place among equal names.
    QMap<std::pair<QString, int>, QString> m_katalogautos;
};

// --- putting values into controls

// The text a user would type for a value.
QString alsText(const QJsonValue& wert)
{
    if (wert.isString()) return wert.toString();
    const double zahl = wert.toDouble();
    // As a user types it: the sign of a zero is kept, as the file keeps it.
    if (zahl == 0 && std::signbit(zahl)) return QStringLiteral("-0");
    if (std::trunc(zahl) == zahl && std::abs(zahl) < 1e18) return QString::number(qint64(zahl));
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(zahl, 'g', QLocale::FloatingPointShortest);
}

// As a user types it: the box then counts as edited and tells its window (textEdited), so the
// window stores it as it stores what was typed.
void eintippen(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->insert(text);
    box->setModified(true);
}

QString setzen(const Ziel& ziel, const Aenderung& a)
{
    QWidget* w = ziel.steuerelement;
    if (!ziel.fehler.isEmpty()) return ziel.fehler;
    if (!w) return QStringLiteral("the window has no place for ") + kompakt(a.wert);
    if (!w->isEnabled()) return QStringLiteral("the window does not let it be changed now");
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        if (box->isReadOnly()) return QStringLiteral("the window does not let it be changed");
        eintippen(box, alsText(a.wert));
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        knopf->setChecked(true);
    } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* eintrag = liste->item(ziel.zeile);
        if (!eintrag)
            return QStringLiteral("the window's list has no item for ") +
                   (a.katalogname.isEmpty() ? kompakt(a.wert) : kompakt(a.katalogname));
        if (a.typ == Typ::Wahrheit)
            eintrag->setCheckState(a.wert.toBool() ? Qt::Checked : Qt::Unchecked);
        else
            liste->setCurrentRow(ziel.zeile);
    }
    return {};
}

// The texts of one car, changed together as one OK of Edit Car changes them.
struct Autoaenderungen
{
    int zeile = -1;
    QList<const Aenderung*> aenderungen;
};

QString autoBearbeiten(Editorfenster& fenster, const Autoaenderungen& autoaenderungen)
{
    auto* profil = qobject_cast<SaveGames*>(&fenster);
    const auto tippen = [&autoaenderungen](Autoboxen& boxen) {
        for (const Aenderung* a : autoaenderungen.aenderungen) {
            const QString text = a->wert.toString();
            if (a->muster.endsWith(QLatin1String(".longName")))
                Autotexte::langenNamenSetzen(boxen, text);
            else if (a->muster.endsWith(QLatin1String(".shortName")))
                boxen.kurzerName = text;
            else if (a->muster.endsWith(QLatin1String(".textures")))
                boxen.texturen = text;
            else
                boxen.fahreigenschaften = text;
        }
    };
    if (!profil || !profil->autoBearbeiten(autoaenderungen.zeile, tippen))
        return QStringLiteral("the window has no car there");
    return {};
}

QStringList autosBearbeiten(Editorfenster& fenster, const QList<Aenderung>& aenderungen)
{
    std::map<int, Autoaenderungen> autos;
    for (const Aenderung& a : aenderungen)
        if (a.typ == Typ::Text && a.muster.startsWith(QLatin1String("cars[]."))) {
            autos[a.stellen[0]].zeile = a.stellen[0];
            autos[a.stellen[0]].aenderungen << &a;
        }
    QStringList fehler;
    for (const auto& [zeile, autoaenderungen] : autos)
        if (const QString f = autoBearbeiten(fenster, autoaenderungen); !f.isEmpty())
            fehler << QStringLiteral("cars[%1]: ").arg(zeile) + f;
    return fehler;
}

// The value at the change's place in a record of the same shape.
QJsonValue nachschlagen(const QJsonObject& auszug, const QString& muster, const Stellen& stellen)
{
    // For "cars[].name" with {2} this takes "cars", its element 2, then "name". Each "[]" uses up
    // one position in order. A missing key or position gives an undefined value, which stays
    // undefined through the remaining steps.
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

Pruefung pruefen(const QJsonObject& gegeben, const QJsonObject& auszug, const QString& art)
{
    const Artfelder* felder = artfelder(art);
    if (!felder) return {{}, {QStringLiteral("kind: \"%1\" cannot be changed").arg(art)}};
    QJsonObject jetzt = auszug;
    if (felder->ergaenzen) felder->ergaenzen(jetzt);
    Pruefer pruefer(*felder, art);
    pruefer.objekt(gegeben, jetzt, {}, {}, {});
    return pruefer.ergebnis;
}

QStringList eintragen(Editorfenster& fenster, const QString& art,
                      const QList<Aenderung>& aenderungen)
{
    const Artfelder* felder = artfelder(art);
    if (!felder) return {QStringLiteral("kind: \"%1\" cannot be changed").arg(art)};
    QStringList fehler = autosBearbeiten(fenster, aenderungen);
    for (const Aenderung& a : aenderungen) {
        const auto feld = felder->felder.find(a.muster);
        if (feld == felder->felder.end()) continue;
        const Feld& f = feld->second;
        if (!f.finden && !f.box) continue;
        const Ziel ziel = f.box ? box(fenster, QLatin1String(f.box)) : f.finden(fenster, a);
        if (const QString meldung = setzen(ziel, a); !meldung.isEmpty())
            fehler << a.schluessel + QStringLiteral(": ") + meldung;
    }
    return fehler;
}

QStringList abweichungen(const QList<Aenderung>& aenderungen, const QJsonObject& nachher)
{
    // Unticked cars leave the file, and the cars after them move up.
    QList<int> entfernt;
    for (const Aenderung& a : aenderungen)
        if (a.typ == Typ::Wahrheit && a.katalogname.isEmpty() && !a.wert.toBool())
            entfernt << a.stellen[0];

    QStringList zeilen;
    for (const Aenderung& a : aenderungen) {
        if (a.typ == Typ::Wahrheit) continue;
        Stellen stellen = a.stellen;
        if (a.muster.startsWith(QLatin1String("cars[]"))) {
            if (entfernt.contains(stellen[0])) continue;
            stellen[0] -= int(std::count_if(entfernt.begin(), entfernt.end(),
                                            [&](int e) { return e < a.stellen[0]; }));
        }
        const QJsonValue gespeichert = nachschlagen(nachher, a.muster, stellen);
        if (gleich(gespeichert, a.wert, a.typ)) continue;
        // A cut keeps the field's most characters, of which the record may read fewer back; a
        // text changed otherwise (a number read from it, a character the code page lacks) is
        // no cut.
        const QString gefragt = a.wert.toString();
        if (a.hoechstens > 0 && Textfeld::zeichenzahl(gefragt) > a.hoechstens &&
            gefragt.startsWith(gespeichert.toString()))
            zeilen << a.schluessel + QStringLiteral(": cut to %1 characters").arg(a.hoechstens);
        else
            zeilen << a.schluessel + QStringLiteral(": stored as ") + kompakt(gespeichert);
    }
    return zeilen;
}

} // namespace Aenderungen
