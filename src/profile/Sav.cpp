/*
 * Describes the profile's fields once, in the table felder() builds, for reading as well as
 * changing. Reading goes from the open file through Profil::lesen into a SavSatz, which the
 * fields' read functions query, with no window needed. Changing goes through the editor window:
 * the setters find its controls by object name, and the texts of one car are handed to SaveGames
 * together. Reading and dividing the file into sections work on the global Puffer and Dateilaenge,
 * so the file must be loaded first.
 */
#include "profile/Sav.h"

#include "base/Daten.h"
#include "base/Felder.h"
#include "base/Meldung.h"
#include "profile/Autotabelle.h"
#include "profile/Profil.h"
#include "profile/SaveGames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <memory>

using namespace Daten;

namespace {

// The Edit menu's names of steps in these fields (Verlauf::schrittname of each key), for the
// translation.
[[maybe_unused]] constexpr const char* Schrittnamen[] = {
    QT_TRANSLATE_NOOP("Verlauf", "Cars"),       QT_TRANSLATE_NOOP("Verlauf", "Driving Properties"),
    QT_TRANSLATE_NOOP("Verlauf", "Long Name"),  QT_TRANSLATE_NOOP("Verlauf", "Money"),
    QT_TRANSLATE_NOOP("Verlauf", "Name"),       QT_TRANSLATE_NOOP("Verlauf", "Owned"),
    QT_TRANSLATE_NOOP("Verlauf", "Picture"),    QT_TRANSLATE_NOOP("Verlauf", "Progress"),
    QT_TRANSLATE_NOOP("Verlauf", "Short Name"), QT_TRANSLATE_NOOP("Verlauf", "Textures")};

// Searches the window's whole tree of children. The result is null when no child has both this
// name and this type, and it stays owned by the window.
template <class T> T* kind(Editorfenster& fenster, const QString& name)
{
    return fenster.findChild<T*>(name);
}

// These names are arrays because they serve as template arguments of Felder::inBox, which a string
// literal cannot do. The car dialogs have a Text1 and Text2 too; their entries in the table name
// the dialogs as well.
constexpr char NamenBox[] = "Text1";
constexpr char GeldBox[] = "Text2";

// The number completes the button's name, so 3 presses OptionBild3; the buttons must stay numbered
// like the stored pictures.
Ergebnis<> bildWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    return Felder::druecken(
        kind<QAbstractButton>(fenster, QStringLiteral("OptionBild%1").arg(a.wert.toInteger())),
        a.wert);
}

Ergebnis<> fortschrittWaehlen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    // The row is the number of completed missions itself, with row 0 for none and row 34 for all.
    // A value that is no integer becomes -1, which is no row, rather than 0, which would mean no
    // progress.
    return Felder::waehlen(kind<QListWidget>(fenster, QStringLiteral("Level")),
                           int(a.wert.toInteger(-1)), a.wert);
}

// A car of the profile by position; a catalogue car by its long name, after the profile's own,
// and where several share that name by its place among them.
Ergebnis<> autoAnkreuzen(Editorfenster& fenster, const Felder::Aenderung& a)
{
    auto* liste = kind<QListWidget>(fenster, QStringLiteral("ListAutobesitz"));
    // Without a catalogue name the index in stellen is the row directly, as item i of the list
    // shows entry i of the table.
    if (a.katalogname.isEmpty())
        return Felder::ankreuzen(liste, a.stellen[0], a.wert.toBool(), Felder::kompakt(a.wert));
    // Collects the rows whose text equals the name exactly, starting behind the own cars, so an
    // own car with the same long name is not taken for the catalogue's. Without a list it stays
    // empty.
    QList<int> zeilen;
    // For a catalogue car `vorher` holds the number of the profile's own cars.
    for (int zeile = a.vorher.toInt(); liste && zeile < liste->count(); ++zeile)
        if (liste->item(zeile)->text() == a.katalogname) zeilen << zeile;
    if (a.vorkommen == 0 && zeilen.size() > 1)
        return Fehlschlag(
            QStringLiteral("%1 catalogue cars are named %2: give \"occurrence\" from 1 to %1")
                .arg(zeilen.size())
                .arg(Felder::kompakt(a.katalogname)));
    // Occurrences count from 1, the collected rows from 0, and a missing one counts as 1. With
    // matches in rows 10 and 25, occurrence 2 gives row 25; occurrence 3 lies behind the end and
    // gives -1, as does a name without a match.
    const int stelle = std::max(a.vorkommen, 1) - 1;
    return Felder::ankreuzen(liste, stelle < zeilen.size() ? zeilen[stelle] : -1, a.wert.toBool(),
                             Felder::kompakt(a.katalogname));
}

// The texts of one car, changed together as one OK of Edit Car changes them.
Ergebnis<> autoBearbeiten(Editorfenster& fenster, int eintrag,
                          const QList<const Felder::Aenderung*>& aenderungen)
{
    auto* profil = qobject_cast<SaveGames*>(&fenster);
    // Overwrites just the boxes that have a change, so the others keep what they came with. The
    // list of changes is held by reference, so the function must be called before this one
    // returns.
    const auto tippen = [&aenderungen](Autoboxen& boxen) {
        for (const Felder::Aenderung* a : aenderungen) {
            const QString text = a->wert.toString();
            // The field is told by the end of its pattern, such as cars[].shortName. A long name
            // fills two boxes: "'50 Coupe" gives the year '50 and the model Coupe. The last branch
            // takes whatever is left, which is meant for cars[].drivingProperties, so another text
            // field of a car needs a branch of its own before it.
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
    if (!profil || !profil->autoBearbeiten(eintrag, tippen))
        return Fehlschlag(QCoreApplication::translate("Sav", "the window has no car there"));
    return {};
}

const QStringList Autodialoge = {QStringLiteral("Auto1"), QStringLiteral("Auto2")};

// The head up to the car count, each car, money to name, and the rest: sections, as the cars
// and the name move what follows them.
Bildteile teile()
{
    // Stays empty, with neither sections nor fields, when the profile cannot be read or has no
    // marker, since then the places of the parts are unknown.
    Bildteile teile;
    const auto autos = std::make_unique<Autotabelle>();
    const Ergebnis<Profil::Befund> befund = Profil::lesen(*autos);
    if (!befund || !befund->lage.vollstaendig()) return teile;
    const Profil::Lage& lage = befund->lage;
    // The head includes the four count bytes, so the first car starts right at its end. Field
    // offsets count from the start of the file, not of their section.
    teile.abschnitt(QStringLiteral("head"), 0, lage.PosAnzahl + 4);
    for (const auto& [offset, laenge] : Profil::missionsbytes())
        teile.feld(offset, laenge);
    teile.feld(lage.PosAnzahl, 4);
    // Walks the records as Profil::autosLesen did and so ends at PosGeld. With the count at 9000
    // and records of 2000 and 2100 bytes, cars[0] starts at 9004, cars[1] at 11004 and the values
    // at 13104.
    qint64 p = lage.PosAnzahl + 4;
    for (int i = 0; i < autos->Autoanzahl(); ++i) {
        const qint64 laenge = autos->Autoliste(i).Satz.size();
        teile.abschnitt(QStringLiteral("cars[%1]").arg(i), p, laenge);
        for (const Autosatz::Feld f : {Autosatz::LangerName, Autosatz::KurzerName,
                                       Autosatz::Texturen, Autosatz::Fahreigenschaften})
            teile.feld(p + f.offset, f.breite);
        p += laenge;
    }
    teile.abschnitt(QStringLiteral("values"), lage.PosGeld, lage.PosRest - lage.PosGeld);
    // Four bytes of money and one of picture. The three bytes after them are in the section but in
    // no field; a rebuild copies them unchanged.
    teile.feld(lage.PosGeld, 5);
    // The zero byte counts as part of the name: for a name of 3 letters PosRest lies 12 behind
    // PosGeld, which leaves 4.
    teile.feld(lage.PosGeld + 8, lage.PosRest - lage.PosGeld - 8);
    // Dateilaenge is the index of the last byte, hence the 1. The length is 0 when the name's zero
    // byte ends the file.
    teile.abschnitt(QStringLiteral("rest"), lage.PosRest, qint64(Dateilaenge) + 1 - lage.PosRest);
    return teile;
}

// Built on the first call and kept until the program ends, so references to it stay valid. Name,
// money, picture, progress and owned bring a setter of their own; the four car texts have none, as
// autoBearbeiten of the cars[] list sets them together. The long name has no display entry either:
// its two boxes, Text4 for the year and Text3 for the model, are described among the controls.
const Felder::Beschreibung& felder()
{
    using Felder::Stellen;
    using Felder::Typ;
    static const Felder::Beschreibung
        beschreibung{
            .art = QStringLiteral("sav"),
            .listen = {{.muster = QStringLiteral("cars[]"),
                        .anzahl = Felder::aus<SavSatz>([](const SavSatz& satz, const Stellen&) {
                            // Counts the profile's own cars. The read functions of the car texts
                            // index the list with s[0], so that must stay below this number.
                            return int(satz.autos.size());
                        }),
                        .eintragSetzen = autoBearbeiten,
                        .namensfeld = QStringLiteral("longName"),
                        .wahlfeld = QStringLiteral("owned")}},
            .steuerelemente =
                {
                    {.worte = Felder::mitZahl(
                         QT_TRANSLATE_NOOP(
                             "Felder", "Year of the car's long name, %1 characters such as '98"),
                         Autotexte::Jahrlaenge),
                     .anzeige = {.boxen = {QStringLiteral("Text4")},
                                 .name =
                                     QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Long name: year")),
                                 .dialoge = Autodialoge}},
                    {.worte = Felder::mitZahl(
                         QT_TRANSLATE_NOOP("Felder",
                                           "Model of the car's long name, at most %1 characters"),
                         Autotexte::ModellHoechstens),
                     .anzeige = {.boxen = {QStringLiteral("Text3")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Long name: model")),
                                 .dialoge = Autodialoge}},
                    {.worte = QStringLiteral(QT_TRANSLATE_NOOP(
                         "Felder", "The car whose other information the new car takes over")),
                     .anzeige = {.boxen = {QStringLiteral("List1")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Car to take over")),
                                 .dialoge = {QStringLiteral("Auto1")}}},
                },
            .felder =
                {
                    {.muster = QStringLiteral("name"),
                     .typ = Typ::Text,
                     .lesen = Felder::aus<SavSatz>([](const SavSatz& satz,
                                                      const Stellen&) { return satz.name; }),
                     .setzen = Felder::inBox<NamenBox>,
                     .hoechstens = Profil::NameHoechstens,
                     .worte =
                         Felder::mitZahl(QT_TRANSLATE_NOOP("Felder", "Name of the player, at most "
                                                                     "%1 characters; the file is "
                                                                     "named after it"),
                                         Profil::NameHoechstens),
                     .anzeige = {.boxen = {QLatin1String(NamenBox)},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Name"))}},
                    {.muster = QStringLiteral("money"),
                     .typ = Typ::Zahl,
                     .lesen =
                         Felder::aus<SavSatz>(
                             [](const SavSatz& satz, const Stellen&) { return qint64(satz.geld); }),
                     .setzen = Felder::inBox<GeldBox>,
                     .worte =
                         QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Money, 0 to 4,294,967,295")),
                     .anzeige = {.boxen = {QLatin1String(GeldBox)},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Money"))}},
                    {.muster = QStringLiteral("picture"),
                     .typ = Typ::Ganzzahl,
                     .lesen = Felder::aus<SavSatz>([](const SavSatz& satz,
                                                      const Stellen&) { return satz.bild; }),
                     .setzen = bildWaehlen,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP(
                                 "Felder",
                                 "Picture of the player, 0 to 8; its digit begins the file "
                                 "name")),
                     .anzeige = {.boxen = Felder::nummeriert("OptionBild", 0, 9),
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Picture %1")),
                                 .ab = 0}},
                    {.muster = QStringLiteral("progress"),
                     .typ = Typ::Ganzzahl,
                     .lesen = Felder::aus<SavSatz>([](const SavSatz& satz,
                                                      const Stellen&) { return satz.fortschritt; }),
                     .setzen = fortschrittWaehlen,
                     .worte =
                         QStringLiteral(
                             QT_TRANSLATE_NOOP(
                                 "Felder",
                                 "Number of factory-driver missions completed, 0 to 34")),
                     .anzeige = {.boxen = {QStringLiteral("Level")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Factory driver's progress"))},
                     .bereich = std::pair(0, Profil::Missionen)},
                    // The profile's own cars are all ticked; `--dump` does not say so.
                    {
                        .muster = QStringLiteral("cars[].owned"),
                        .typ = Typ::Wahrheit,
                        .lesen =
                            Felder::aus<SavSatz>(
                                [](const SavSatz&, const Stellen&) { return true; }),
                        .setzen = autoAnkreuzen,
                        .worte =
                            QStringLiteral(
                                QT_TRANSLATE_NOOP(
                                    "Felder",
                                    "Whether the profile keeps the car: the profile's own "
                                    "cars "
                                    "come first, then the catalogue's")),
                        .anzeige = {.boxen = {QStringLiteral("ListAutobesitz")},
                                    .name = QStringLiteral(
                                        QT_TRANSLATE_NOOP("Felder", "Own cars"))},
                        .verborgen = true},
                    {.muster = QStringLiteral("cars[].longName"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<SavSatz>(
                             [](const SavSatz& satz, const Stellen& s) {
                                 // The year, the space and the model in one text. Its limit is 3 +
                                 // 1 + 45 = 49 characters, and autoBearbeiten splits it again when
                                 // it is set.
                                 return satz.autos[s[0]].langerName;
                             }),
                     .hoechstens = Autotexte::Jahrlaenge + 1 + Autotexte::ModellHoechstens,
                     .worte =
                         Felder::mitZahl(QT_TRANSLATE_NOOP(
                                             "Felder",
                                             "Year and model of the car, at most %1 characters"),
                                         Autotexte::Jahrlaenge + 1 + Autotexte::ModellHoechstens)},
                    {.muster = QStringLiteral("cars[].shortName"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<SavSatz>(
                             [](const SavSatz& satz, const Stellen& s) {
                                 return satz.autos[s[0]].kurzerName;
                             }),
                     .hoechstens = Autotexte::KurzHoechstens,
                     .worte =
                         Felder::mitZahl(QT_TRANSLATE_NOOP(
                                             "Felder",
                                             "Short name of the car, at most %1 characters"),
                                         Autotexte::KurzHoechstens),
                     .anzeige = {.boxen = {QStringLiteral("Text5")},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Short name")),
                                 .dialoge = Autodialoge}},
                    {.muster = QStringLiteral("cars[].textures"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<SavSatz>(
                             [](const SavSatz& satz, const Stellen& s) {
                                 return satz.autos[s[0]].texturen;
                             }),
                     .hoechstens = Autotexte::DateinameHoechstens,
                     .worte =
                         Felder::mitZahl(QT_TRANSLATE_NOOP("Felder",
                                                           "Name of the car's texture set, without "
                                                           "\".crp\", at most %1 "
                                                           "characters"),
                                         Autotexte::DateinameHoechstens),
                     .anzeige = {.boxen = {QStringLiteral("Text1")},
                                 .name = QStringLiteral(QT_TRANSLATE_NOOP("Felder", "Textures")),
                                 .dialoge = Autodialoge}},
                    {.muster = QStringLiteral("cars[].drivingProperties"),
                     .typ = Typ::Text,
                     .lesen =
                         Felder::aus<SavSatz>(
                             [](const SavSatz& satz, const Stellen& s) {
                                 return satz.autos[s[0]].fahreigenschaften;
                             }),
                     .hoechstens = Autotexte::DateinameHoechstens,
                     .worte =
                         Felder::mitZahl(QT_TRANSLATE_NOOP("Felder",
                                                           "Name of the car's driving-properties "
                                                           "file, without \".sim\", "
                                                           "at most %1 characters"),
                                         Autotexte::DateinameHoechstens),
                     .anzeige = {.boxen = {QStringLiteral("Text2")},
                                 .name = QStringLiteral(
                                     QT_TRANSLATE_NOOP("Felder", "Driving properties")),
                                 .dialoge = Autodialoge}},
                },
            .teile = teile};
    return beschreibung;
}

} // namespace

std::unique_ptr<Editorfenster> SavNeuesFenster()
{
    auto fenster = std::make_unique<SaveGames>();
    // The car dialogs are made when the user asks for one.
    fenster->dialogbeschriftungSetzen(
        [](QWidget& dialog) { Felder::beschriften(dialog, felder()); });
    // The window itself is labelled now, the dialogs later from the same table. The callback above
    // captures nothing and fetches the table when called, so it may outlive this function.
    Felder::beschriften(*fenster, felder());
    return fenster;
}

Auszug SavAuszug()
{
    // Without a window: a table of its own.
    const auto autos = std::make_unique<Autotabelle>();
    const Ergebnis<Profil::Befund> befund = Profil::lesen(*autos);
    // A file without a marker is no error for Profil::lesen, which gives an incomplete Lage, so it
    // is tested separately; both cases are refused with the same message.
    if (!befund || !befund->lage.vollstaendig()) return Auszug::abgelehnt(Meldung::nichtKorrekt());
    // Both captures are references to locals, so the function must run before SavAuszug returns.
    return Auszug::aus<SavSatz>(felder(), [&befund, &autos](SavSatz& satz) {
        // The values go in by the order of SavSatz's members. The name comes from the file name,
        // not from the one stored in the file: 3Max.sav gives Max even if the file was renamed.
        // The picture, in contrast, is the stored byte and not the digit 3.
        satz = {Profil::nameAusDateiname(Dateiname),
                befund->werte.geld,
                befund->werte.bild,
                Profil::fortschrittLesen(),
                {}};
        satz.autos.reserve(autos->Autoanzahl());
        for (int i = 0; i < autos->Autoanzahl(); ++i) {
            const AutoDaten& a = autos->Autoliste(i);
            // Appending in table order makes cars[i] the table's entry i, the numbering
            // autoAnkreuzen and autoBearbeiten use too. The four texts go in by position: long
            // name, short name, textures, driving properties.
            satz.autos.append({a.LangerName, a.KurzerName, a.Texturen, a.Fahreigenschaften});
        }
    });
}

const Felder::Beschreibung& SavBeschreibung()
{
    return felder();
}
