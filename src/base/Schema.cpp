/*
 * Turns the flat field and list descriptions of one kind into a nested JSON Schema. The nesting
 * comes from the patterns, which are dotted paths: `objekt` picks the entries exactly one level
 * below a prefix, lets `feldschema` describe the fields among them, and calls itself with a longer
 * prefix for lists of objects. `erstellen` starts this at the empty prefix and adds what belongs
 * only to the root. The functions share no state; each returns a fresh value.
 */
#include "base/Schema.h"

#include "base/Felder.h"

#include <QJsonArray>

namespace Schema {
namespace {

using Felder::Typ;

// Gives the key of `muster` directly under `vorsilbe`, or an empty string if it lies elsewhere or
// deeper. With the prefix "a[]." the pattern "a[].b" gives "b"; with an empty prefix it gives
// nothing, because the rest still has a dot.
QString eigenerSchluessel(const QString& muster, const QString& vorsilbe)
{
    if (!muster.startsWith(vorsilbe)) return {};
    const QString rest = muster.mid(vorsilbe.size());
    return rest.contains(u'.') ? QString() : rest;
}

QJsonObject typ(const char* name)
{
    return {{QStringLiteral("type"), QLatin1String(name)}};
}

QJsonObject feldschema(const Felder::Feld& f)
{
    QJsonObject schema;
    switch (f.typ) {
    case Typ::Fest:
        // Any value but the current one is refused, and that one differs by position.
        schema.insert(QStringLiteral("readOnly"), true);
        break;
    case Typ::Text:
        schema = typ("string");
        break;
    case Typ::Zahl:
        schema = typ("number");
        break;
    case Typ::Single:
        // A value that is no finite single is printed as null.
        schema.insert(QStringLiteral("type"),
                      QJsonArray{QStringLiteral("number"), QStringLiteral("null")});
        break;
    case Typ::Ganzzahl:
        schema = typ("integer");
        break;
    case Typ::Wahrheit:
        schema = typ("boolean");
        break;
    }
    if (!f.auswahl.isEmpty()) {
        // A file whose value the list does not know is printed as null.
        QJsonArray werte = QJsonArray::fromStringList(f.auswahl);
        werte.append(QJsonValue::Null);
        // Keywords of a schema all apply together, so a type left at "string" would still refuse
        // the null just added to the list.
        schema.remove(QStringLiteral("type"));
        schema.insert(QStringLiteral("enum"), werte);
    }
    // Both bounds are inclusive and bind numbers only, so the null that a Single may hold still
    // passes.
    if (f.bereich) {
        schema.insert(QStringLiteral("minimum"), f.bereich->first);
        schema.insert(QStringLiteral("maximum"), f.bereich->second);
    }
    // Longer texts are cut to this, with a line saying so; they are not refused.
    if (f.hoechstens > 0) schema.insert(QStringLiteral("x-maxCharacters"), f.hoechstens);
    if (!f.worte.isEmpty()) schema.insert(QStringLiteral("description"), f.worte);
    return schema;
}

// In every list, null and {} keep an entry as it is.
QJsonObject eintragOderLeer(const QJsonObject& eintrag)
{
    return {{QStringLiteral("anyOf"),
             QJsonArray{eintrag, typ("null"),
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("object")},
                                    {QStringLiteral("maxProperties"), 0}}}}};
}

// A `laenge` of 0 means no known limit and leaves `maxItems` out; written as 0 it would allow
// nothing but an empty array.
QJsonObject liste(const QJsonObject& eintrag, int laenge)
{
    QJsonObject schema = typ("array");
    schema.insert(QStringLiteral("items"), eintragOderLeer(eintrag));
    if (laenge > 0) schema.insert(QStringLiteral("maxItems"), laenge);
    return schema;
}

// The recursion ends because each call's prefix is longer than its caller's and must still match a
// pattern in `b`.
QJsonObject objekt(const Felder::Beschreibung& b, const QString& vorsilbe)
{
    QJsonObject eigenschaften;
    for (const Felder::Feld& f : b.felder) {
        const QString schluessel = eigenerSchluessel(f.muster, vorsilbe);
        if (schluessel.isEmpty()) continue;
        if (!schluessel.endsWith(QLatin1String("[]"))) {
            eigenschaften.insert(schluessel, feldschema(f));
            continue;
        }
        // A list of plain values may have no list entry of its own; its length is then left open.
        const Felder::Liste* l = b.liste(f.muster);
        eigenschaften.insert(schluessel.chopped(2), liste(feldschema(f), l ? l->laenge : 0));
    }
    for (const Felder::Liste& l : b.listen) {
        const QString schluessel = eigenerSchluessel(l.muster, vorsilbe);
        // A list that is also a field was entered above as plain values; inserting it again would
        // replace that schema with one for objects.
        if (schluessel.isEmpty() || b.feld(l.muster)) continue;
        QJsonObject eintrag = objekt(b, l.muster + u'.');
        if (!l.namensfeld.isEmpty()) {
            // Past the file's own entries: a catalogue entry by its name.
            QJsonObject katalog = typ("object");
            katalog.insert(
                QStringLiteral("properties"),
                QJsonObject{{l.namensfeld, typ("string")},
                            {l.wahlfeld, typ("boolean")},
                            {QStringLiteral("occurrence"),
                             QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                                         {QStringLiteral("minimum"), 1}}}});
            katalog.insert(QStringLiteral("required"), QJsonArray{l.namensfeld, l.wahlfeld});
            katalog.insert(QStringLiteral("additionalProperties"), false);
            // Alternatives rather than one merged object: each is closed to unknown keys, so an
            // entry takes one form or the other.
            eintrag = {{QStringLiteral("anyOf"), QJsonArray{eintrag, katalog}}};
        }
        eigenschaften.insert(schluessel.chopped(2), liste(eintrag, l.laenge));
    }
    QJsonObject schema = typ("object");
    schema.insert(QStringLiteral("properties"), eigenschaften);
    schema.insert(QStringLiteral("additionalProperties"), false);
    return schema;
}

} // namespace

QJsonObject erstellen(const Felder::Beschreibung& beschreibung)
{
    QJsonObject schema = objekt(beschreibung, {});
    // `toObject` gives a copy, so the extended properties have to be put back below. Without
    // "kind" among them the closed root would refuse that key; it is not required, so it may be
    // absent.
    QJsonObject eigenschaften = schema.value(QStringLiteral("properties")).toObject();
    eigenschaften.insert(QStringLiteral("kind"),
                         QJsonObject{{QStringLiteral("const"), beschreibung.art},
                                     {QStringLiteral("description"),
                                      QStringLiteral("The kind of file, its extension")}});
    schema.insert(QStringLiteral("properties"), eigenschaften);
    schema.insert(QStringLiteral("$schema"),
                  QStringLiteral("https://json-schema.org/draft/2020-12/schema"));
    schema.insert(
        QStringLiteral("title"),
        QStringLiteral("Brevanto File-Editor: the fields of a .%1 file").arg(beschreibung.art));
    return schema;
}

} // namespace Schema
