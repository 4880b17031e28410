/*
 * Writes each kind's field keys and their words in two forms, as wrapped columns for the help and
 * as roff for the manual page. Both walk the table in its order through felder, so a kind without
 * a description still gets its heading, with nothing below it.
 */
#include "app/cli/Feldliste.h"

#include "base/Felder.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace Feldliste {
namespace {

constexpr qsizetype Breite = 79;

const std::vector<Felder::Feld>& felder(const Dateiart& art)
{
    static const std::vector<Felder::Feld> keine;
    return art.felder ? art.felder().felder : keine;
}

// The words in lines of at most `breite` characters; a longer word stands on a line of its own.
QStringList umbrechen(const QString& worte, qsizetype breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : worte.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the joining space: at a width of 10, "alt neu" has 7 characters and "lang"
        // would make it 12, so a new line starts. The isEmpty test keeps an overlong first word
        // from leaving an empty line.
        if (!zeile.isEmpty() && zeile.size() + 1 + wort.size() > breite) {
            zeilen << zeile;
            zeile.clear();
        }
        zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + wort;
    }
    if (!zeile.isEmpty()) zeilen << zeile;
    return zeilen;
}

// Text as roff prints it: backslashes and hyphens escaped, no line read as a request.
QString roffText(QString text)
{
    // Backslashes go first, or those put in front of hyphens would be escaped again: a-b must
    // become a\-b, not a\e-b. The \& comes last for the same reason.
    text.replace(u'\\', QLatin1String("\\e"));
    text.replace(u'-', QLatin1String("\\-"));
    if (text.startsWith(u'.') || text.startsWith(u'\'')) text.prepend(QLatin1String("\\&"));
    return text;
}

} // namespace

QString text(const std::vector<Dateiart>& tabelle)
{
    // Measured over all kinds, so the words line up in one column through the whole list.
    qsizetype spalte = 0;
    for (const Dateiart& art : tabelle)
        for (const Felder::Feld& f : felder(art))
            spalte = std::max(spalte, f.muster.size());
    // Four blanks before the key and two after the longest one: with a longest key of 20
    // characters the words start after 26 and have 53 left.
    const qsizetype einzug = 4 + spalte + 2;
    QString ergebnis =
        u'\n' +
        QCoreApplication::translate("Befehlszeile",
                                    "Fields, as --dump prints them and --apply takes them:") +
        u'\n';
    for (const Dateiart& art : tabelle) {
        ergebnis += QStringLiteral("  .") + art.endung + u'\n';
        for (const Felder::Feld& f : felder(art)) {
            const QStringList zeilen = umbrechen(Felder::uebersetzt(f.worte), Breite - einzug);
            QString links = QStringLiteral("    ") + f.muster;
            for (const QString& zeile : zeilen) {
                ergebnis += links.leftJustified(einzug) + zeile + u'\n';
                // Emptied after the first line, so leftJustified pads the following ones with
                // blanks alone.
                links.clear();
            }
            // Without words the loop above writes nothing, and the key would be missing.
            if (zeilen.isEmpty()) ergebnis += links + u'\n';
        }
    }
    return ergebnis;
}

QString roff(const std::vector<Dateiart>& tabelle)
{
    // The manual page's words, in the language it is written in.
    QString ergebnis = QCoreApplication::translate("Befehlszeile",
                                                   ".SH FIELDS\n"
                                                   "The keys that\n"
                                                   ".B \\-\\-dump\n"
                                                   "prints and\n"
                                                   ".B \\-\\-apply\n"
                                                   "takes, for each kind of file; in a key, "
                                                   "\\(lq[]\\(rq marks a list, and what follows it "
                                                   "a field of each of its entries.\n");
    for (const Dateiart& art : tabelle) {
        ergebnis += QStringLiteral(".SS .") + art.endung + u'\n';
        for (const Felder::Feld& f : felder(art))
            ergebnis += QStringLiteral(".TP\n.B ") + roffText(f.muster) + u'\n' +
                        roffText(Felder::uebersetzt(f.worte)) + u'\n';
    }
    return ergebnis;
}

} // namespace Feldliste
