/*
 * Joins the sim fields of the image, the SIMs window and a JSON record through one table of field
 * descriptions, built once in felder(). SimAuszug() tests the image and copies its numbers into a
 * SimSatz, from which the table's readers produce JSON values. Writing goes the other way round,
 * through the window: each setter types into a box found by its object name, and the image changes
 * only when the window stores its boxes. The acceleration curve needs an extra step, because four
 * boxes share all its points and the scroll bar decides which point a box stands for.
 */
#include "driving/Sim.h"

#include "base/Felder.h"
#include "base/Zahltext.h"
#include "driving/SIMs.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace SimDatei;

namespace {

// The Edit menu's names of steps in these fields (Verlauf::schrittname of each key), for the
// translation.
[[maybe_unused]] constexpr const char* Schrittnamen[] = {
    QT_TRANSLATE_NOOP("Verlauf", "Acceleration"), QT_TRANSLATE_NOOP("Verlauf", "Gear 1"),
    QT_TRANSLATE_NOOP("Verlauf", "Gear 2"),       QT_TRANSLATE_NOOP("Verlauf", "Gear 3"),
    QT_TRANSLATE_NOOP("Verlauf", "Gear 4"),       QT_TRANSLATE_NOOP("Verlauf", "Gear 5"),
    QT_TRANSLATE_NOOP("Verlauf", "Gear 6"),       QT_TRANSLATE_NOOP("Verlauf", "Gears"),
    QT_TRANSLATE_NOOP("Verlauf", "Mass"),         QT_TRANSLATE_NOOP("Verlauf", "Max Rpm"),
    QT_TRANSLATE_NOOP("Verlauf", "Neutral"),      QT_TRANSLATE_NOOP("Verlauf", "Reverse"),
    QT_TRANSLATE_NOOP("Verlauf", "Steering"),     QT_TRANSLATE_NOOP("Verlauf", "Tilt Braking"),
    QT_TRANSLATE_NOOP("Verlauf", "Tilt Curve"),   QT_TRANSLATE_NOOP("Verlauf", "Tire Mass")};

// A value that could not be read and one that is NaN or infinite end up alike as no number, since
// JSON can write neither; json() then gives null. The window differs here: it shows 0 for a value
// that could not be read.
SimSatz::Zahl zahl(std::optional<float> wert)
{
    if (!wert || !std::isfinite(*wert)) return std::nullopt;
    return wert;
}

// The shortest decimal that reads back as the same single, as the window shows it where seven
// digits suffice; no number is null.
QJsonValue json(SimSatz::Zahl zahl)
{
    // A default QJsonValue is Null, not Undefined. The difference matters because a QJsonObject
    // drops a key whose value is Undefined, while a Null stays visible under its key.
    return zahl ? QJsonValue(Zahltext::kuerzeste(*zahl)) : QJsonValue();
}

// A number of the record, by a pointer to its member.
template <SimSatz::Zahl SimSatz::*Wert> auto lesen()
{
    // The member is a template argument, so the lambda captures nothing and each field gets a
    // reader of its own. The places stay unused because these keys have no index.
    return Felder::aus<SimSatz>(
        [](const SimSatz& satz, const Felder::Stellen&) { return json(satz.*Wert); });
}

// Ratio n: 0 reverse, 1 neutral, 2 to 7 gears 1 to 6.
template <int N> auto uebersetzungLesen()
{
    // N counts as uebersetzung(n) does for the image, and SimAuszug() fills the array in that
    // order. Forward gear g is therefore at N = g + 1: gear 3 is read from uebersetzungen[4].
    return Felder::aus<SimSatz>(
        [](const SimSatz& satz, const Felder::Stellen&) { return json(satz.uebersetzungen[N]); });
}

// Point i of the curve: the four boxes show points v to v + 3 of the scroll bar's value v, so
// the bar is moved first, as a user scrolls to the point.
Ergebnis<> beschleunigungTippen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* leiste = fenster.findChild<QScrollBar*>(QStringLiteral("ScrollBeschl"));
    // Without the bar there is no telling which point a box stands for, so nothing is typed. The
    // null box goes to eintippen, which supplies the result for this case as well.
    if (!leiste) return Felder::eintippen(nullptr, a.wert);
    const int punkt = a.stellen[0];
    // The bar stops short of the last points, as its page shows four. With a maximum of 18, point
    // 5 sets the bar to 5, but point 20 sets it only to 18. A changed value runs
    // SIMs::ScrollBeschl_Change() at once, which refills the boxes; typing before that would put
    // the number on the point shown earlier and then page it away.
    leiste->setValue(std::min(punkt, leiste->maximum()));
    // The box follows from the value the bar really took, not from the one asked for: point 20
    // with the bar at 18 gives 20 - 18 + 1, so Besch3, and point 5 with the bar at 5 gives Besch1.
    // SIMs::Beschleunigung_geaendert() adds the same bar value to the box's index to find the
    // point again.
    return Felder::eintippen(
        fenster.findChild<QLineEdit*>(QStringLiteral("Besch%1").arg(punkt - leiste->value() + 1)),
        a.wert);
}

// Object names of the form's boxes. They are named arrays because a string literal cannot be a
// template argument. The compiler does not compare them with the form, so a box renamed there must
// be renamed here too.
constexpr char GangZahl[] = "GangZahl", GangR[] = "GangR", GangN[] = "GangN", Gang1[] = "Gang1",
               Gang2[] = "Gang2", Gang3[] = "Gang3", Gang4[] = "Gang4", Gang5[] = "Gang5",
               Gang6[] = "Gang6", UMinText[] = "UMinText", Text1[] = "Text1", Text2[] = "Text2",
               Text3[] = "Text3", Text4[] = "Text4", Text5[] = "Text5";

// Whole sentences for each gear, so a translation can put the gear where its language wants.
template <const char* Box, int N>
Felder::Feld uebersetzungsfeld(const char* schluessel, const char* worte, const char* name)
{
    // Box serves both the setter and the display entry, so the box typed into and the box
    // described cannot drift apart. QT_TRANSLATE_NOOP at the callers only marks the literals and
    // yields them unchanged; the table thus holds the source texts, whatever language is set when
    // it is built.
    return {.muster = QLatin1String(schluessel),
            .typ = Felder::Typ::Single,
            .lesen = uebersetzungLesen<N>(),
            .setzen = Felder::inBox<Box>,
            .worte = QString::fromUtf8(worte),
            .anzeige = {.boxen = {QLatin1String(Box)}, .name = QString::fromUtf8(name)}};
}

// For a single with a member of its own in the record. All these members have the same type, so a
// swapped pair still compiles and would show one field's value under another's key; the pairing
// must agree with SIMs::zahlfelder(), where Text5, not Text3, holds the tire mass.
template <const char* Box, SimSatz::Zahl SimSatz::*Wert>
Felder::Feld zahlfeld(const char* schluessel, const char* worte, const char* name)
{
    return {.muster = QLatin1String(schluessel),
            .typ = Felder::Typ::Single,
            .lesen = lesen<Wert>(),
            .setzen = Felder::inBox<Box>,
            .worte = QString::fromUtf8(worte),
            .anzeige = {.boxen = {QLatin1String(Box)}, .name = QString::fromUtf8(name)}};
}

// Gives the place and width in bytes of each stored field: one byte for the gear count, four for
// every single. A field added to the record and the window needs its entry here as well.
Bildteile teile()
{
    Bildteile teile;
    teile.feld(Gangzahl, 1);
    for (int n = 0; n < Uebersetzungen; ++n)
        teile.feld(uebersetzung(n), 4);
    for (int i = 0; i < Beschleunigungswerte; ++i)
        teile.feld(beschleunigung(i), 4);
    for (const qint32 offset : {UMin, Masse, Lenkung, Reifenmasse, NeigungKurve, NeigungBremsen})
        teile.feld(offset, 4);
    return teile;
}

const Felder::Beschreibung& felder()
{
    using Felder::Stellen;
    // Built on the first call and kept until the program ends, so references and the pointer from
    // SIMs::beschreibung() stay valid. The keys are repeated as plain texts in SIMs::ort(), and
    // "acceleration[]" also in SIMs::unberuehrtGesetzt(); a key changed here must change there.
    static const Felder::Beschreibung beschreibung{
        .art = QStringLiteral("sim"),
        .listen = {{.muster = QStringLiteral("acceleration[]"),
                    .anzahl = Felder::immer(Beschleunigungswerte),
                    .laenge = Beschleunigungswerte}},
        .steuerelemente =
            {
                {.worte = QStringLiteral(QT_TRANSLATE_NOOP(
                     "Felder", "Moves the four acceleration boxes along the curve")),
                 .anzeige = {.boxen = {QStringLiteral("ScrollBeschl")},
                             .name = QStringLiteral(
                                 QT_TRANSLATE_NOOP("Felder", "Points of the acceleration curve"))}},
                {.worte = QStringLiteral(
                     QT_TRANSLATE_NOOP("Felder", "Scrolls the window's boxes up and down")),
                 .anzeige = {.boxen = {QStringLiteral("ScrollGanz")},
                             .name =
                                 QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Scroll the window"))}},
            },
        .felder =
            {
                {.muster = QStringLiteral("gears"),
                 .typ = Felder::Typ::Zahl,
                 .lesen = Felder::aus<SimSatz>(
                     [](const SimSatz& satz, const Stellen&) { return QJsonValue(satz.gaenge); }),
                 .setzen = Felder::inBox<GangZahl>,
                 .worte = Felder::mitZahl(
                     QT_TRANSLATE_NOOP("Felder", "Number of forward gears, 0 to %1"),
                     GroessteGangzahl),
                 .anzeige = {.boxen = {QLatin1String(GangZahl)},
                             .name =
                                 QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Number of gears"))}},
                uebersetzungsfeld<GangR, 0>("reverse",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of reverse"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: reverse")),
                uebersetzungsfeld<GangN, 1>("neutral",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of neutral"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: neutral")),
                uebersetzungsfeld<Gang1, 2>("gear1",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 1"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 1")),
                uebersetzungsfeld<Gang2, 3>("gear2",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 2"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 2")),
                uebersetzungsfeld<Gang3, 4>("gear3",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 3"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 3")),
                uebersetzungsfeld<Gang4, 5>("gear4",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 4"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 4")),
                uebersetzungsfeld<Gang5, 6>("gear5",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 5"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 5")),
                uebersetzungsfeld<Gang6, 7>("gear6",
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio of gear 6"),
                                            QT_TRANSLATE_NOOP("Felder", "Gear ratio: gear 6")),
                zahlfeld<UMinText, &SimSatz::umin>(
                    "maxRpm",
                    QT_TRANSLATE_NOOP("Felder", "Highest engine speed, in revolutions per minute"),
                    QT_TRANSLATE_NOOP("Felder", "Max. RPM")),
                {.muster = QStringLiteral("acceleration[]"),
                 .typ = Felder::Typ::Single,
                 .lesen =
                     Felder::aus<SimSatz>(
                         [](const SimSatz& satz, const Stellen& s) {
                             // The key has one pair of brackets, so s[0] is the point. The lambda
                             // relies on it lying in 0 to Beschleunigungswerte - 1, the length
                             // given for this list above.
                             return json(satz.beschleunigung[s[0]]);
                         }),
                 .setzen = beschleunigungTippen,
                 .worte =
                     Felder::mitZahl(QT_TRANSLATE_NOOP(
                                         "Felder",
                                         "Acceleration of the engine at a speed of the curve, one "
                                         "point every %1 revolutions per minute from 0; the label "
                                         "beside a box says its speed"),
                                     UMinJeWert),
                 .anzeige =
                     {.boxen = Felder::nummeriert("Besch", 1, 4),
                      .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder",
                                                               "Acceleration, shown point %1"))}},
                zahlfeld<Text1, &SimSatz::masse>(
                    "mass", QT_TRANSLATE_NOOP("Felder", "Mass of the car in kilograms"),
                    QT_TRANSLATE_NOOP("Felder", "Mass in kg")),
                zahlfeld<Text2, &SimSatz::lenkung>(
                    "steering", QT_TRANSLATE_NOOP("Felder", "How strongly the car steers"),
                    QT_TRANSLATE_NOOP("Felder", "Steering")),
                zahlfeld<Text5, &SimSatz::reifenmasse>(
                    "tireMass", QT_TRANSLATE_NOOP("Felder", "Mass of the tires"),
                    QT_TRANSLATE_NOOP("Felder", "Mass of tires")),
                zahlfeld<Text3, &SimSatz::neigungKurve>(
                    "tiltCurve", QT_TRANSLATE_NOOP("Felder", "How far the body tilts in a curve"),
                    QT_TRANSLATE_NOOP("Felder", "Declivity during a curve")),
                zahlfeld<Text4, &SimSatz::neigungBremsen>(
                    "tiltBraking",
                    QT_TRANSLATE_NOOP("Felder",
                                      "How far the body tilts when braking or accelerating"),
                    QT_TRANSLATE_NOOP("Felder", "Declivity during braking or accelerating")),
            },
        .teile = teile};
    return beschreibung;
}

} // namespace

std::unique_ptr<Editorfenster> SimNeuesFenster()
{
    // The constructor loads the form, so the boxes exist before beschriften gets the window. The
    // window has no parent and belongs to the caller; its boxes hold no values of the image until
    // fuellen() runs.
    auto fenster = std::make_unique<SIMs>();
    Felder::beschriften(*fenster, felder());
    return fenster;
}

Auszug SimAuszug()
{
    // The same test as in SIMs::fuellen(), made before anything is read: an image the window
    // refuses yields no record either, and the reason is passed on.
    if (const Ergebnis<> geprueft = pruefen(); !geprueft)
        return Auszug::abgelehnt(geprueft.error());
    // Reads the image, not the window, so a number typed into a box counts only once
    // SIMs::speichern() has stored it.
    return Auszug::aus<SimSatz>(felder(), [](SimSatz& satz) {
        // A plain whole number, with no unreadable or infinite case to turn into null, so it skips
        // zahl().
        satz.gaenge = gangzahlLesen();
        for (int n = 0; n < Uebersetzungen; ++n)
            satz.uebersetzungen[n] = zahl(singleLesen(uebersetzung(n)));
        satz.umin = zahl(singleLesen(UMin));
        for (int i = 0; i < Beschleunigungswerte; ++i)
            satz.beschleunigung[i] = zahl(kurveLesen(i));
        satz.masse = zahl(singleLesen(Masse));
        satz.lenkung = zahl(singleLesen(Lenkung));
        satz.reifenmasse = zahl(singleLesen(Reifenmasse));
        satz.neigungKurve = zahl(singleLesen(NeigungKurve));
        satz.neigungBremsen = zahl(singleLesen(NeigungBremsen));
    });
}

const Felder::Beschreibung& SimBeschreibung()
{
    // The very object SimNeuesFenster() labels the window from; felder() itself cannot be reached
    // from SIMs, being in the unnamed namespace.
    return felder();
}
