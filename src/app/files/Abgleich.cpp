/*
 * Merges three states of one record into the changes to set on the game's file. The walk follows
 * the player's record downwards, objects by key and lists by position or by paired entry, until it
 * reaches single values. Each level returns either what must be set or nothing, and a level with
 * nothing drops out of its parent, so the result holds little beyond real changes. Conflicts and
 * lost edits are gathered on the side in the one plan that the whole walk shares.
 */
#include "app/files/Abgleich.h"

#include "base/Felder.h"
#include "base/Vergleich.h"

#include <QHash>
#include <QJsonArray>

#include <optional>

namespace Abgleich {
namespace {

using Vergleich::gleich;

class Planer
{
public:
    explicit Planer(const Felder::Beschreibung& art) : m_art(art) {}

    // The walk itself fills `konflikte` and `verloren`; `aenderungen` is set by `planen` once the
    // walk is done.
    Plan plan;

    // What must be set for `meins` on the game's file; none where the player changed nothing.
    std::optional<QJsonValue> wert(const QJsonValue& basis, const QJsonValue& meins,
                                   const QJsonValue& spiel, const QString& schluessel,
                                   const QString& muster)
    {
        // toObject() and toArray() turn a missing value or one of another type into an empty one,
        // so `basis` and `spiel` need no check of their own here.
        if (meins.isObject())
            return objekt(basis.toObject(), meins.toObject(), spiel.toObject(), schluessel, muster);
        // Two paths run side by side: `schluessel` names the very entry for messages, as in
        // cars[2].name, while `muster` is the same for all entries, as in cars[].name, and finds
        // the list's description.
        if (meins.isArray())
            return liste(basis.toArray(), meins.toArray(), spiel.toArray(), schluessel,
                         muster + QStringLiteral("[]"));
        // Unchanged by the player, so nothing is set and the game's value stands, even where it is
        // new.
        if (gleich(basis, meins)) return std::nullopt;
        // With 1000 in `basis` and 5000 in `meins`, a game value of 2300 is a conflict; 1000, 5000
        // or a missing field is none. The player's 5000 is returned in each case.
        if (!spiel.isUndefined() && !gleich(spiel, basis) && !gleich(spiel, meins))
            plan.konflikte.append({schluessel, meins, spiel});
        return meins;
    }

    std::optional<QJsonValue> objekt(const QJsonObject& basis, const QJsonObject& meins,
                                     const QJsonObject& spiel, const QString& schluessel,
                                     const QString& muster)
    {
        QJsonObject ergebnis;
        // Only keys present in `meins` are visited; one that it lacks yields no change. At the
        // root both paths are empty, so a key there gets no leading dot.
        for (auto it = meins.begin(); it != meins.end(); ++it) {
            const QString s = schluessel.isEmpty() ? it.key() : schluessel + u'.' + it.key();
            const QString m = muster.isEmpty() ? it.key() : muster + u'.' + it.key();
            if (const auto w = wert(basis.value(it.key()), it.value(), spiel.value(it.key()), s, m))
                ergebnis.insert(it.key(), *w);
        }
        if (ergebnis.isEmpty()) return std::nullopt;
        return ergebnis;
    }

private:
    // Only a reference: the description must outlive the planner.
    const Felder::Beschreibung& m_art;

    static QString stelle(const QString& schluessel, qsizetype i)
    {
        return schluessel + QStringLiteral("[%1]").arg(i);
    }

    // A list by position; null keeps an entry as it is.
    std::optional<QJsonValue> liste(const QJsonArray& basis, const QJsonArray& meins,
                                    const QJsonArray& spiel, const QString& schluessel,
                                    const QString& muster)
    {
        const Felder::Liste* art = m_art.liste(muster);
        if (art && !art->wahlfeld.isEmpty())
            return auswahlliste(basis, meins, spiel, schluessel, muster, art->wahlfeld);
        // A list of another length is no list of positions any more: it goes as a whole.
        if (basis.size() != meins.size()) return meins;
        QJsonArray ergebnis;
        bool etwas = false;
        for (qsizetype i = 0; i < meins.size(); ++i) {
            // The game's list may be shorter than the other two; past its end the value is
            // undefined, which raises no conflict.
            const QJsonValue s = i < spiel.size() ? spiel[i] : QJsonValue(QJsonValue::Undefined);
            const auto w = wert(basis[i], meins[i], s, stelle(schluessel, i), muster);
            // The null holds the position for later entries: [1, 2, 3] edited to [1, 5, 3] gives
            // [null, 5, null], and the trailing null is cut off below. `etwas` is needed because
            // the array fills up even when nothing changed.
            ergebnis.append(w ? *w : QJsonValue());
            etwas = etwas || w.has_value();
        }
        if (!etwas) return std::nullopt;
        while (!ergebnis.isEmpty() && ergebnis.last().isNull())
            ergebnis.removeLast();
        return ergebnis;
    }

    // A list whose entries the player can choose and drop (the profile's cars): each entry of
    // `basis` is found in `meins` and in `spiel` by `Vergleich::angleichen`, as --diff pairs
    // them, so an entry taken away or added is not read as every later one changed.
    std::optional<QJsonValue> auswahlliste(const QJsonArray& basis, const QJsonArray& meins,
                                           const QJsonArray& spiel, const QString& schluessel,
                                           const QString& muster, const QString& wahlfeld)
    {
        // From an entry's position in `basis` to its position in `spiel`; entries that the game
        // dropped or added have no pair and are left out.
        QHash<qsizetype, qsizetype> imSpiel;
        for (const auto& [i, j] : Vergleich::angleichen(basis, spiel))
            if (i >= 0 && j >= 0) imSpiel.insert(i, j);
        // Laid out by the game's positions, since the changes are set on its file. If the game put
        // a new entry before A and B, an edit to B, at 1 in `basis`, lands at 2 here.
        QJsonArray ergebnis;
        for (qsizetype j = 0; j < spiel.size(); ++j)
            ergebnis.append(QJsonValue());
        QJsonArray hinzu;
        bool etwas = false;
        for (const auto& [i, j] : Vergleich::angleichen(basis, meins)) {
            if (i < 0) {
                QJsonObject eintrag = meins[j].toObject();
                eintrag.insert(wahlfeld, true);
                hinzu.append(eintrag);
                continue;
            }
            const qsizetype g = imSpiel.value(i, -1);
            // An entry the game dropped stays dropped; the player's edits of it are said.
            if (g < 0) {
                // Named by its position in `basis`, as the game's list has none for it. Where the
                // player took it away too, there is nothing to report.
                if (j >= 0 && meins[j] != basis[i])
                    plan.verloren << stelle(schluessel, i) +
                                         QStringLiteral(": the game took it away, with your "
                                                        "changes to it");
                continue;
            }
            if (j < 0) {
                // The entry is unchosen either way; the conflict only tells that the game had
                // changed it meanwhile.
                if (spiel[g] != basis[i])
                    plan.konflikte.append(
                        {stelle(schluessel, g), QStringLiteral("(taken away)"), spiel[g]});
                ergebnis[g] = QJsonObject{{wahlfeld, false}};
                etwas = true;
            } else if (const auto w =
                           wert(basis[i], meins[j], spiel[g], stelle(schluessel, g), muster)) {
                ergebnis[g] = *w;
                etwas = true;
            }
        }
        // Added entries come after all of the game's positions. With three entries in `spiel` and
        // one added, the result is three nulls and then the new one; the trimming below stops at
        // it, so those nulls stay and keep it fourth.
        for (const QJsonValue& eintrag : std::as_const(hinzu))
            ergebnis.append(eintrag);
        if (!etwas && hinzu.isEmpty()) return std::nullopt;
        while (!ergebnis.isEmpty() && ergebnis.last().isNull())
            ergebnis.removeLast();
        return ergebnis;
    }
};

} // namespace

Plan planen(const Felder::Beschreibung& art, const QJsonObject& basis, const QJsonObject& meins,
            const QJsonObject& spiel)
{
    Planer planer(art);
    // Without any change `aenderungen` stays an empty object, though `verloren` may still hold
    // something.
    if (const auto w = planer.objekt(basis, meins, spiel, QString(), QString()))
        planer.plan.aenderungen = w->toObject();
    // A member of a local object is not moved on return by itself; without std::move the plan
    // would be copied.
    return std::move(planer.plan);
}

QString zeile(const Konflikt& konflikt)
{
    return konflikt.schluessel + QStringLiteral(": yours ") + Felder::kompakt(konflikt.meins) +
           QStringLiteral(", the game's ") + Felder::kompakt(konflikt.spiel);
}

} // namespace Abgleich
