#pragma once

#include "base/Auszug.h"
#include "base/Bildteile.h"
#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class Editorfenster;
class QAbstractButton;
class QLineEdit;
class QListWidget;
class QWidget;

// Each kind states its fields once: the JSON key `--dump` prints, how to read the value from
// the kind's record, and how a user sets it in the kind's window. `--dump`, `--apply` and its
// report are built from that description alone, so they cannot drift apart.
namespace Felder {

using Stellen = QList<int>;

enum class Typ {
    Fest, // shown, never changed: `--apply` accepts it only as it is
    Text,
    Zahl,     // any number; the box decides what it keeps
    Single,   // a number the file keeps as a single: equal when equal as a single
    Ganzzahl, // a whole number that picks a list item or an option
    Wahrheit,
};

// One value that differs from what the file holds now.
struct Aenderung
{
    QString schluessel = {}; // as the user reads it: "tracks[2].records[0].holder"
    QString muster = {};     // the same without positions: "tracks[].records[].holder"
    Stellen stellen = {};    // the positions, outermost first
    QJsonValue wert = {};
    QJsonValue vorher = {}; // what the record held; for a catalogue entry the list's own length
    Typ typ = Typ::Text;
    // An entry of a catalogue list, named by its name field rather than position, and where
    // several share that name, by its place among them from 1 (0: not given).
    QString katalogname = {};
    int vorkommen = 0;
    // The most characters the field stores; 0: a value that is not cut.
    int hoechstens = 0;
};

// Where a window shows a field or another control of the kind, and what a screen reader calls
// each of its controls.
struct Anzeige
{
    // The objectNames of the controls, in the order of their numbers.
    QStringList boxen = {};
    // The accessible name, unique within the window; "%1" is the control's number, counted from
    // `ab`. Empty: the control's own caption names it.
    QString name = {};
    int ab = 1;
    // The objectNames of the dialogs that show the controls; empty: the kind's own window.
    QStringList dialoge = {};
};

struct Feld
{
    QString muster = {}; // "tracks[].records[].holder"; a list of plain values ends in "[]"
    Typ typ = Typ::Fest;
    // The value in the kind's record at the positions.
    std::function<QJsonValue(const Satz&, const Stellen&)> lesen = {};
    // Sets the value in the window as a user would. Empty for a field of a list entry whose
    // fields change together (`Liste::eintragSetzen`).
    std::function<Ergebnis<>(Editorfenster&, const Aenderung&)> setzen = {};
    // The most characters a text of the field stores; 0: a value that is not cut.
    int hoechstens = 0;
    // What the field holds for people, with its unit and its range or length ("Seconds of the
    // record time, 0 to 59"): the one source of tooltips, accessible descriptions, the manual
    // page and the schema.
    QString worte = {};
    // The controls that show the field.
    Anzeige anzeige = {};
    // Known to `--apply` but not printed by `--dump`, because it is the same for every entry.
    bool verborgen = false;
    // The only values the window's list or options can take; `--apply` refuses any other.
    // Whole numbers from the first to the second, or the texts.
    std::optional<std::pair<int, int>> bereich = {};
    QStringList auswahl = {};
};

struct Liste
{
    QString muster = {}; // "tracks[]", "tracks[].records[]", "acceleration[]"
    std::function<int(const Satz&, const Stellen&)> anzahl = {};
    // The number of entries when every file has the same (`immer`), for the schema; 0: as many
    // as the file holds.
    int laenge = 0;
    // The fields of one entry without a setter of their own, changed together as one dialog
    // changes them.
    std::function<Ergebnis<>(Editorfenster&, int stelle, const QList<const Aenderung*>&)>
        eintragSetzen = {};
    // A list that goes on past the file's own entries into a catalogue: such an entry is
    // addressed by this name field (and "occurrence" among equal names) and chosen by the
    // `Typ::Wahrheit` field `wahlfeld`. Empty: no catalogue.
    QString namensfeld = {};
    QString wahlfeld = {};
};

// A control that shows no field of its own, such as a scroll bar that pages or a list to choose
// from, with its words for people.
struct Steuerelement
{
    QString worte = {};
    Anzeige anzeige = {};
};

// Where a control's value lies in the kind's record: a field's pattern and its positions, the
// key an `Aenderung` has. An empty pattern: the control shows no field.
struct Ort
{
    QString muster = {};
    Stellen stellen = {};

    bool leer() const { return muster.isEmpty(); }
    bool operator==(const Ort&) const = default;
};

struct Beschreibung
{
    QString art; // the kind's extension, printed as "kind"
    std::vector<Liste> listen;
    std::vector<Steuerelement> steuerelemente = {};
    std::vector<Feld> felder;
    // Where a file's image holds the fields, for telling the bytes outside them. Empty: no
    // byte is known.
    std::function<Bildteile(const Daten::Bild&)> teile = {};

    const Feld* feld(const QString& muster) const;
    const Liste* liste(const QString& muster) const;
    // The record as `--dump` prints it; with `verborgene`, also the fields it leaves out.
    QJsonObject json(const Satz& satz, bool verborgene = false) const;
};

// A reader of the kind's record type `Werte`, for `Feld::lesen` and `Liste::anzahl`.
template <class Werte, class Funktion> auto aus(Funktion funktion)
{
    return [funktion](const Satz& satz, const Stellen& stellen) {
        return funktion(static_cast<const SatzAus<Werte>&>(satz).werte, stellen);
    };
}

// A fixed number of entries.
inline auto immer(int anzahl)
{
    return [anzahl](const Satz&, const Stellen&) { return anzahl; };
}

// What the setters do, as a user does it.

// Types the value into the box: selects all, inserts the text a user would type, and marks
// the box edited, so the window stores it as it stores what was typed.
Ergebnis<> eintippen(QLineEdit* box, const QJsonValue& wert);
// The same for the window's box of this name.
Ergebnis<> eintippen(Editorfenster& fenster, const char* box, const QJsonValue& wert);
// A setter for a field that the window's box `Box` takes.
template <const char* Box> Ergebnis<> inBox(Editorfenster& fenster, const Aenderung& aenderung)
{
    return eintippen(fenster, Box, aenderung.wert);
}
// Picks row `zeile` of the list.
Ergebnis<> waehlen(QListWidget* liste, int zeile, const QJsonValue& wert);
// Ticks or unticks row `zeile` of a list with check boxes; `name` names the row in a failure.
Ergebnis<> ankreuzen(QListWidget* liste, int zeile, bool an, const QString& name);
// Chooses an option button.
Ergebnis<> druecken(QAbstractButton* knopf, const QJsonValue& wert);

// Gives every control of `fenster` that the description shows its tooltip, accessible name and
// description. `fenster` is the kind's own window or one of its dialogs.
void beschriften(QWidget& fenster, const Beschreibung& beschreibung);

// A control as the player reads its name in the window: the caption of its label ("Number of
// Gears"), or its accessible name where no label names it or where that says more ("Holds the
// road well: front" beside a label over two boxes); the objectName only for a control that
// has neither.
QString beschriftung(const QWidget& steuerelement);
// The key of `ort` as --dump prints it and --apply takes it: "tracks[2].records[0].holder".
QString schluessel(const Ort& ort);

// The translation context of every field's words and accessible names.
constexpr const char* Wortkontext = "Felder";
// A field's words with a number in them: `vorlage` (marked with
// QT_TRANSLATE_NOOP(Felder::Wortkontext, ...)) with "%1" filled, in English, as the schema and
// the files' descriptions keep them. uebersetzt() finds the template again for the translation.
QString mitZahl(const char* vorlage, qint64 zahl);
// Words of a field or a control in the language in force; the description itself stays in
// English, for the schema and every script.
QString uebersetzt(const QString& worte);

// The objectNames `vorsilbe` + n for `anzahl` numbers n from `erste`, `schritt` apart:
// nummeriert("Text", 18, 8, 3) is Text18, Text21, ..., Text39.
QStringList nummeriert(const char* vorsilbe, int erste, int anzahl, int schritt = 1);

// A value as compact JSON, for messages: "\"Ace\"", "4.5".
QString kompakt(const QJsonValue& wert);

// Qt's JSON values keep no negative zero, which a single in a file can be: a field that holds
// one gives NegativeNull instead, the smallest negative double (no single is it), and our JSON
// texts print it as -0.
inline constexpr double NegativeNull = -std::numeric_limits<double>::denorm_min();
QJsonValue zahlwert(double zahl);
// The document as QJsonDocument::toJson writes it, with every NegativeNull printed as -0.
QByteArray jsonText(const QJsonDocument& dokument, QJsonDocument::JsonFormat format);
// A JSON text that was read without error, with each number that is a negative zero ("-0",
// "-0.0e3") written as NegativeNull, so that reading it keeps the sign.
QByteArray negativeNullenBewahren(QByteArrayView json);
// Where the first character below U+0020 stands unescaped inside a string, which JSON forbids
// and Qt's reader takes all the same.
std::optional<qsizetype> rohesSteuerzeichen(QByteArrayView json);

} // namespace Felder
