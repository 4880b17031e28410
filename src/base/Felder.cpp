/*
 * Turns a kind's field description into JSON, into input for the window's controls and into
 * translated captions. Reading goes from Datensatz::felder() through Beschreibung::json() to
 * objekt(), which calls itself for nested lists. The setters first ask bereit() whether the
 * control exists and is enabled, then act on it. Texts with a number go through a table that
 * mitZahl() fills and uebersetzt() reads, shared under one mutex. Negative zeros travel as
 * NegativeNull: zahlwert() and negativeNullenBewahren() put it in, jsonText() prints it as -0.
 */
#include "base/Felder.h"

#include "base/Editorfenster.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMutex>

#include <cmath>

namespace Felder {
namespace {

// The key a pattern adds to the object at `vorsilbe`, or empty when the pattern lies elsewhere
// or deeper.
QString eigenerSchluessel(const QString& muster, const QString& vorsilbe)
{
    if (!muster.startsWith(vorsilbe)) return {};
    const QString rest = muster.mid(vorsilbe.size());
    // With `vorsilbe` "tracks[].", "tracks[].records[]" gives "records[]", while
    // "tracks[].records[].holder" still has a dot and gives nothing: it belongs to the object one
    // level down.
    return rest.contains(u'.') ? QString() : rest;
}

// Builds the object at one level: `vorsilbe` says which patterns belong to it, `stellen` which
// entry of the enclosing lists is read. Each nested list lengthens both by one step.
QJsonObject objekt(const Beschreibung& b, const Satz& satz, const QString& vorsilbe,
                   const Stellen& stellen, bool verborgene)
{
    QJsonObject ergebnis;
    for (const Feld& f : b.felder) {
        const QString schluessel = eigenerSchluessel(f.muster, vorsilbe);
        if (schluessel.isEmpty() || (f.verborgen && !verborgene)) continue;
        if (!schluessel.endsWith(QLatin1String("[]"))) {
            ergebnis.insert(schluessel, f.lesen(satz, stellen));
            continue;
        }
        // A list of plain values.
        const Liste* liste = b.liste(f.muster);
        QJsonArray werte;
        // A plain-value field without a matching Liste has no count and becomes an empty array.
        for (int i = 0, n = liste ? liste->anzahl(satz, stellen) : 0; i < n; ++i)
            werte.append(f.lesen(satz, Stellen(stellen) << i));
        ergebnis.insert(schluessel.chopped(2), werte);
    }
    for (const Liste& l : b.listen) {
        const QString schluessel = eigenerSchluessel(l.muster, vorsilbe);
        // A list that is also a field holds plain values, which the first loop has written
        // already; going on would replace them with an array of objects.
        if (schluessel.isEmpty() || b.feld(l.muster)) continue;
        QJsonArray eintraege;
        for (int i = 0, n = l.anzahl(satz, stellen); i < n; ++i)
            eintraege.append(objekt(b, satz, l.muster + u'.', Stellen(stellen) << i, verborgene));
        ergebnis.insert(schluessel.chopped(2), eintraege);
    }
    return ergebnis;
}

// The text a user would type for a value.
QString alsText(const QJsonValue& wert)
{
    if (wert.isString()) return wert.toString();
    const double zahl = wert.toDouble();
    // As a user types it: the sign of a zero is kept, as the file keeps it.
    if ((zahl == 0 || zahl == NegativeNull) && std::signbit(zahl)) return QStringLiteral("-0");
    // Below 1e18 a whole number fits a qint64 and prints as plain digits, with no exponent.
    // Anything else takes the decimal separator of the default locale, as a user's typing would.
    if (std::trunc(zahl) == zahl && std::abs(zahl) < 1e18) return QString::number(qint64(zahl));
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(zahl, 'g', QLocale::FloatingPointShortest);
}

Ergebnis<> bereit(const QWidget* steuerelement, const QJsonValue& wert)
{
    // The null test comes first, so the setters can pass on the result of a failed findChild() or
    // a missing list and get a failure back.
    if (!steuerelement)
        return Fehlschlag(QCoreApplication::translate("Felder", "the window has no place for %1")
                              .arg(kompakt(wert)));
    if (!steuerelement->isEnabled())
        return Fehlschlag(
            QCoreApplication::translate("Felder", "the window does not let it be changed now"));
    return {};
}

// Whether `fenster` is where the controls of `anzeige` stand.
bool zeigt(const QWidget& fenster, const Anzeige& anzeige)
{
    if (anzeige.dialoge.isEmpty()) return qobject_cast<const Editorfenster*>(&fenster) != nullptr;
    return anzeige.dialoge.contains(fenster.objectName());
}

struct Vorlage
{
    const char* text = nullptr;
    qint64 zahl = 0;
};

// Every English text mitZahl() made, with the template and number it was made from: the
// descriptions are built once, in English, and translated where they are shown.
QHash<QString, Vorlage>& vorlagen(QMutex*& schutz)
{
    static QMutex mutex;
    static QHash<QString, Vorlage> alle;
    // Handing out the mutex with the table leaves the locking to the caller: lock it before
    // touching the table, and keep no reference to an entry beyond the lock.
    schutz = &mutex;
    return alle;
}

void beschriften(QWidget& fenster, const Anzeige& anzeige, const QString& englisch)
{
    if (!zeigt(fenster, anzeige)) return;
    const QString worte = uebersetzt(englisch);
    for (int i = 0; i < anzeige.boxen.size(); ++i) {
        auto* box = fenster.findChild<QWidget*>(anzeige.boxen[i]);
        // A missing box is skipped but still counts, so the others keep their numbers: with `ab` 1
        // the third name is always number 3.
        if (!box) continue;
        box->setToolTip(worte);
        box->setAccessibleDescription(worte);
        if (anzeige.name.contains(QLatin1String("%1")))
            box->setAccessibleName(uebersetzt(anzeige.name).arg(anzeige.ab + i));
        else if (!anzeige.name.isEmpty())
            box->setAccessibleName(uebersetzt(anzeige.name));
    }
}

QListWidgetItem* zeileDerListe(QListWidget* liste, int zeile)
{
    return liste ? liste->item(zeile) : nullptr;
}

} // namespace

QString beschriftung(const QWidget& steuerelement)
{
    const QString eigener = steuerelement.accessibleName();
    QString beschriftet;
    for (const QLabel* label : steuerelement.window()->findChildren<QLabel*>())
        if (label->buddy() == &steuerelement) {
            beschriftet = label->text();
            break;
        }
    // The caption as it shows: its access key's marker gone, without the colon before the box.
    beschriftet.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    // A doubled ampersand stands for a real one and was parked as \x01 while the single markers
    // go: "R&&D &Name:" ends as "R&D Name".
    beschriftet.remove(u'&').replace(u'\x01', u'&');
    beschriftet = beschriftet.trimmed();
    if (beschriftet.endsWith(u':')) beschriftet.chop(1);
    // The accessible name wins over a caption only when it is longer and begins with it, so that
    // it adds something; otherwise the caption on screen is used.
    if (!beschriftet.isEmpty() && !(eigener.size() > beschriftet.size() &&
                                    eigener.startsWith(beschriftet, Qt::CaseInsensitive)))
        return beschriftet;
    return eigener.isEmpty() ? steuerelement.objectName() : eigener;
}

QString schluessel(const Ort& ort)
{
    QString schluessel = ort.muster;
    qsizetype ab = 0;
    for (const int stelle : ort.stellen) {
        const qsizetype klammer = schluessel.indexOf(QLatin1String("[]"), ab);
        if (klammer < 0) break;
        const QString nummer = QString::number(stelle);
        schluessel.insert(klammer + 1, nummer);
        // Continues behind the closing bracket. For "tracks[].records[].holder" with 2 and 0, the
        // first bracket is at 6, the search resumes at 9, and the result is
        // "tracks[2].records[0].holder". Surplus positions are dropped; brackets without a
        // position stay empty.
        ab = klammer + nummer.size() + 2;
    }
    return schluessel;
}

// The pointer leads into the description's own vector, so it holds only while that vector lives
// and is not changed. The same goes for liste().
const Feld* Beschreibung::feld(const QString& muster) const
{
    for (const Feld& f : felder)
        if (f.muster == muster) return &f;
    return nullptr;
}

const Liste* Beschreibung::liste(const QString& muster) const
{
    for (const Liste& l : listen)
        if (l.muster == muster) return &l;
    return nullptr;
}

QJsonObject Beschreibung::json(const Satz& satz, bool verborgene) const
{
    QJsonObject werte = objekt(*this, satz, {}, {}, verborgene);
    // Inserted last, so "kind" is the extension even if a field had that key.
    werte.insert(QStringLiteral("kind"), art);
    return werte;
}

Ergebnis<> eintippen(QLineEdit* box, const QJsonValue& wert)
{
    if (Ergebnis<> f = bereit(box, wert); !f) return f;
    if (box->isReadOnly())
        return Fehlschlag(
            QCoreApplication::translate("Felder", "the window does not let it be changed"));
    box->selectAll();
    // insert() replaces the selection and is subject to the box's validator and maximum length.
    // Success therefore means that the text was offered, not that the box kept all of it.
    box->insert(alsText(wert));
    box->setModified(true);
    return {};
}

Ergebnis<> eintippen(Editorfenster& fenster, const char* box, const QJsonValue& wert)
{
    return eintippen(fenster.findChild<QLineEdit*>(QLatin1String(box)), wert);
}

Ergebnis<> waehlen(QListWidget* liste, int zeile, const QJsonValue& wert)
{
    if (Ergebnis<> f = bereit(liste, wert); !f) return f;
    // item() gives null for a row outside the list, so a negative or too large number ends as a
    // failure and the selection stays as it was.
    if (!zeileDerListe(liste, zeile))
        return Fehlschlag(
            QCoreApplication::translate("Felder", "the window's list has no item for %1")
                .arg(kompakt(wert)));
    liste->setCurrentRow(zeile);
    return {};
}

Ergebnis<> ankreuzen(QListWidget* liste, int zeile, bool an, const QString& name)
{
    if (Ergebnis<> f = bereit(liste, an); !f) return f;
    QListWidgetItem* eintrag = zeileDerListe(liste, zeile);
    if (!eintrag)
        return Fehlschlag(
            QCoreApplication::translate("Felder", "the window's list has no item for %1")
                .arg(name));
    eintrag->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    return {};
}

Ergebnis<> druecken(QAbstractButton* knopf, const QJsonValue& wert)
{
    if (Ergebnis<> f = bereit(knopf, wert); !f) return f;
    // This only switches on. Qt sends toggled() if the state changes but no clicked(), so a window
    // that must react has to listen to the former.
    knopf->setChecked(true);
    return {};
}

void beschriften(QWidget& fenster, const Beschreibung& beschreibung)
{
    for (const Feld& f : beschreibung.felder)
        beschriften(fenster, f.anzeige, f.worte);
    for (const Steuerelement& s : beschreibung.steuerelemente)
        beschriften(fenster, s.anzeige, s.worte);
}

QString mitZahl(const char* vorlage, qint64 zahl)
{
    const QString englisch = QString::fromUtf8(vorlage).arg(zahl);
    QMutex* schutz = nullptr;
    QHash<QString, Vorlage>& alle = vorlagen(schutz);
    const QMutexLocker sperre(schutz);
    // The table keeps the pointer, not a copy of the template: `vorlage` must live as long as the
    // program, as a string literal does. The finished English text is the key, so the same text
    // made again just replaces its entry.
    alle.insert(englisch, {vorlage, zahl});
    return englisch;
}

QString uebersetzt(const QString& worte)
{
    if (worte.isEmpty()) return worte;
    QMutex* schutz = nullptr;
    const QHash<QString, Vorlage>& alle = vorlagen(schutz);
    Vorlage vorlage;
    {
        const QMutexLocker sperre(schutz);
        // The entry is copied out under the lock, and the translation runs after it is released.
        vorlage = alle.value(worte);
    }
    // The translations know the template with its "%1", not the finished sentence, so the template
    // is translated first and the number filled in afterwards. Words not found in the table are
    // looked up as they stand.
    if (vorlage.text)
        return QCoreApplication::translate(Wortkontext, vorlage.text).arg(vorlage.zahl);
    return QCoreApplication::translate(Wortkontext, worte.toUtf8().constData());
}

QStringList nummeriert(const char* vorsilbe, int erste, int anzahl, int schritt)
{
    QStringList namen;
    for (int i = 0; i < anzahl; ++i)
        namen << QLatin1String(vorsilbe) + QString::number(erste + i * schritt);
    return namen;
}

QString kompakt(const QJsonValue& wert)
{
    // QJsonDocument takes only an array or an object at the top, so the value is wrapped in an
    // array and the brackets are cut off again: "[4.5]" becomes "4.5".
    const QByteArray json = jsonText(QJsonDocument(QJsonArray{wert}), QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

namespace {

// Each number outside the strings of a JSON text, replaced by what `ersetzen` gives for it.
template <class F> QByteArray zahlenErsetzen(QByteArrayView json, F ersetzen)
{
    QByteArray aus;
    aus.reserve(json.size());
    bool imText = false;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (imText || c == '"') {
            imText = imText ? c != '"' : true;
            aus += c;
            // The character after a backslash is copied along unseen, so an escaped quote does not
            // end the string.
            if (c == '\\' && i + 1 < json.size()) aus += json[++i];
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            aus += c;
            ++i;
            continue;
        }
        // Takes the longest run of number characters, so `ersetzen` sees "-0.0e3" whole. This
        // relies on valid JSON, where such a run is one number.
        qsizetype j = i + 1;
        while (j < json.size() && QByteArrayView("0123456789+-.eE").contains(json[j]))
            ++j;
        aus += ersetzen(json.sliced(i, j - i));
        i = j;
    }
    return aus;
}

QByteArray negativeNullText()
{
    // Qt itself writes the placeholder, so the search in jsonText() matches the digits toJson()
    // prints, whatever their form.
    return QJsonDocument(QJsonArray{NegativeNull})
        .toJson(QJsonDocument::Compact)
        .sliced(1)
        .chopped(1);
}

} // namespace

QJsonValue zahlwert(double zahl)
{
    // Both zeros compare equal to 0; only the sign bit tells them apart.
    return zahl == 0 && std::signbit(zahl) ? QJsonValue(NegativeNull) : QJsonValue(zahl);
}

QByteArray jsonText(const QJsonDocument& dokument, QJsonDocument::JsonFormat format)
{
    QByteArray json = dokument.toJson(format);
    static const QByteArray stellvertreter = negativeNullText();
    // Most records hold no negative zero: they are not walked.
    if (!json.contains(stellvertreter)) return json;
    // The quick search may also have hit the same characters inside a string. The walk leaves
    // strings alone and compares whole numbers, so a text value is never altered.
    return zahlenErsetzen(json, [](QByteArrayView zahl) {
        return zahl == stellvertreter ? QByteArray("-0") : zahl.toByteArray();
    });
}

std::optional<qsizetype> rohesSteuerzeichen(QByteArrayView json)
{
    bool imText = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Without the cast, bytes of UTF-8 letters would be negative where char is signed and
        // would count as control characters.
        if (imText && uchar(c) < 0x20) return i;
        if (c == '"')
            imText = !imText;
        else if (imText && c == '\\')
            ++i;
    }
    return std::nullopt;
}

QByteArray negativeNullenBewahren(QByteArrayView json)
{
    static const QByteArray stellvertreter = negativeNullText();
    return zahlenErsetzen(json, [](QByteArrayView zahl) {
        // indexOf() gives -1 for the letter that is absent, so the larger result is the exponent's
        // place, or -1 without one. The exponent cannot change a zero, so the mantissa decides:
        // "-0.0e3" is replaced, "-0.5" and "0" stay.
        const qsizetype exponent = std::max(zahl.indexOf('e'), zahl.indexOf('E'));
        const QByteArrayView mantisse = exponent < 0 ? zahl : zahl.first(exponent);
        const bool null =
            mantisse.startsWith('-') && std::all_of(mantisse.begin() + 1, mantisse.end(),
                                                    [](char c) { return c == '0' || c == '.'; });
        return null ? stellvertreter : zahl.toByteArray();
    });
}

} // namespace Felder

QJsonObject Datensatz::felder() const
{
    // json() runs with its default here, so hidden fields are left out.
    return beschreibung().json(satz());
}
