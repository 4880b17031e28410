/*
 * Compares two files, or two folders name by name, and writes the fields that differ as lines or
 * as one JSON array. The entry point at the end chooses between the two ways, and both come down
 * to the same comparison of one pair, which reads first one side, then the other, and stops at the
 * first refusal. A refusal travels up as an error text and is written out only where the streams
 * are at hand. In the exit code a refusal outweighs a difference.
 */
#include "app/cli/Vergleichslauf.h"

#include "app/cli/Auszugsausgabe.h"
#include "app/cli/Stapel.h"
#include "app/files/Dateizugriff.h"
#include "base/Felder.h"
#include "base/Meldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace Vergleichslauf {

Ergebnis<Vergleich::Stand> lesen(const QString& pfad, const std::vector<Dateiart>& tabelle,
                                 bool imBild)
{
    Auszug auszug = Auszugsausgabe::lesen(pfad, tabelle);
    // The path joins the reason here, so callers hand the text on as it is.
    if (!auszug) return Fehlschlag(Meldung::dateiUndGrund(pfad, auszug.error()));
    return Vergleich::aufnehmen(std::move(auszug), imBild);
}

namespace {

// Two files of one kind compared; the refusal of one of them otherwise.
Ergebnis<Vergleich::Unterschiede> dateienVergleichen(const QString& von, const QString& nach,
                                                     const std::vector<Dateiart>& tabelle)
{
    // Read without `imBild`: the second file is read before the two are compared, and it is the
    // one whose bytes stay in the image.
    const Ergebnis<Vergleich::Stand> a = lesen(von, tabelle);
    if (!a) return Fehlschlag(a.error());
    // The second file's bytes are compared where they lie, in the image.
    const Ergebnis<Vergleich::Stand> b = lesen(nach, tabelle, true);
    if (!b) return Fehlschlag(b.error());
    if (!Vergleich::gleicheArt(*a, *b))
        return Fehlschlag(
            QCoreApplication::translate("Vergleichslauf",
                                        "%1 and %2 are not of one kind: %3 and %4")
                .arg(von, nach, a->auszug->beschreibung().art, b->auszug->beschreibung().art));
    // `b` still relies on the image here, so no other file may be loaded into it between its
    // reading and this call.
    return Vergleich::vergleichen(*a, *b);
}

// The names of the files in `ordner` that a row of `tabelle` reads; the rest are no concern of
// the editor's.
QStringList dateienDerArten(const QString& ordner, const std::vector<Dateiart>& tabelle)
{
    // Bare names, so that the lists of two folders can be matched; subfolders are not entered, and
    // hidden files count too.
    QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    namen.removeIf([&tabelle](const QString& name) {
        // A row can match the ending and still have no `auszug`. Such a file is left out like one
        // of an unknown ending, so it is not reported as added or removed either.
        const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(name));
        return !art || !art->auszug;
    });
    return namen;
}

int ordnerVergleichen(const QString& von, const QString& nach, bool json, QTextStream& aus,
                      QTextStream& fehler, bool terminal, const std::vector<Dateiart>& tabelle)
{
    const QStringList alt = dateienDerArten(von, tabelle);
    const QStringList neu = dateienDerArten(nach, tabelle);
    // Each name once: a, b and b, c join to a, b, b, c and end as a, b, c. The sort has to come
    // first, since std::unique drops only equal neighbours.
    QStringList namen = alt + neu;
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());

    QJsonArray eintraege;
    bool verschieden = false;
    // `wie` is both the printed word and the JSON key, as in {"file": name, "removed": true}.
    const auto einseitig = [&](const QString& name, const char* wie, QTextStream& zeilen) {
        verschieden = true;
        if (json)
            eintraege.append(
                QJsonObject{{QStringLiteral("file"), name}, {QString::fromLatin1(wie), true}});
        else
            zeilen << name << ": " << wie << '\n';
    };
    // No prefix is asked for, as the refusals name their files themselves.
    const QStringList abgelehnt = Stapel::durchlaufen(
        namen, aus, fehler, {false, terminal},
        [&](const QString& name, QTextStream& zeilen, QTextStream& meldung) {
            // A name on one side only is settled without opening the file, so even an unreadable
            // one counts as a difference, not as a refusal. `einseitig` returns nothing; the comma
            // supplies the true that means "not refused".
            if (!neu.contains(name)) return einseitig(name, "removed", zeilen), true;
            if (!alt.contains(name)) return einseitig(name, "added", zeilen), true;
            const Ergebnis<Vergleich::Unterschiede> unterschiede =
                dateienVergleichen(QDir(von).filePath(name), QDir(nach).filePath(name), tabelle);
            if (!unterschiede) {
                meldung << unterschiede.error() << '\n';
                return false;
            }
            if (unterschiede->keine()) return true;
            verschieden = true;
            if (json) {
                // Gathered in `eintraege` instead of written to `zeilen`, because the output has
                // to be one array over all files.
                for (const QJsonValue& zeile : Vergleich::json(*unterschiede)) {
                    QJsonObject eintrag = zeile.toObject();
                    eintrag.insert(QStringLiteral("file"), name);
                    eintraege.append(eintrag);
                }
                return true;
            }
            zeilen << name << ":\n";
            for (const QString& zeile : Vergleich::zeilen(*unterschiede))
                zeilen << zeile << '\n';
            return true;
        });
    if (json)
        aus << QString::fromUtf8(
            Felder::jsonText(QJsonDocument(eintraege), QJsonDocument::Indented));
    // Checked before `verschieden`: with one file refused, the comparison is incomplete whatever
    // the others showed.
    if (!abgelehnt.isEmpty()) return Fehler;
    return verschieden ? Verschieden : Gleich;
}

} // namespace

int ausgeben(const QString& von, const QString& nach, bool json, QTextStream& aus,
             QTextStream& fehler, bool terminal, const std::vector<Dateiart>& tabelle)
{
    // A path that does not exist is no folder either: two missing paths go on as files and are
    // refused on reading, while one missing beside a folder gets the message below.
    const bool ordnerVon = QFileInfo(von).isDir();
    if (ordnerVon != QFileInfo(nach).isDir()) {
        fehler << QCoreApplication::translate(
                      "Vergleichslauf",
                      "%1 is a folder, %2 is not: --diff compares two files or two folders")
                      .arg(ordnerVon ? von : nach, ordnerVon ? nach : von)
               << '\n';
        return Fehler;
    }
    if (ordnerVon) return ordnerVergleichen(von, nach, json, aus, fehler, terminal, tabelle);
    const Ergebnis<Vergleich::Unterschiede> unterschiede = dateienVergleichen(von, nach, tabelle);
    if (!unterschiede) {
        fehler << unterschiede.error() << '\n';
        return Fehler;
    }
    if (json)
        aus << QString::fromUtf8(Felder::jsonText(QJsonDocument(Vergleich::json(*unterschiede)),
                                                  QJsonDocument::Indented));
    else
        for (const QString& zeile : Vergleich::zeilen(*unterschiede))
            aus << zeile << '\n';
    return unterschiede->keine() ? Gleich : Verschieden;
}

} // namespace Vergleichslauf
