/*
 * Reads a backup copy and the file it came from, turns both into states with the extractor of the
 * file's kind, and compares them. The summary runs the same comparison and gives its result or its
 * error as one text.
 */
#include "app/files/Kopienvergleich.h"

#include "app/files/Dateizugriff.h"

#include <QCoreApplication>

namespace Kopienvergleich {

Ergebnis<Vergleich::Unterschiede> vergleichen(const QString& original, const QString& kopie,
                                              const std::vector<Dateiart>& tabelle)
{
    // A copy's name that was too long may have had its ending cut, so the original's picks the
    // kind for both.
    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(original));
    if (!art || !art->auszug)
        return Fehlschlag(QCoreApplication::translate("Kopienvergleich", "Unknow File Type!"));
    // The copy goes first: when both are unreadable, its error is the one reported.
    const Ergebnis<QByteArray> alt = Dateizugriff::lesen(kopie);
    if (!alt)
        return Fehlschlag(
            QCoreApplication::translate("Kopienvergleich", "the copy cannot be read: %1")
                .arg(alt.error()));
    // Both under the original's name: a profile's name is its file's, and the copy's carries a
    // time.
    const QString name = Dateizugriff::dateiname(original);
    const Ergebnis<Vergleich::Stand> nachher = Vergleich::ausBytes(*alt, name, art->auszug);
    if (!nachher)
        return Fehlschlag(
            QCoreApplication::translate("Kopienvergleich", "the copy cannot be read: %1")
                .arg(nachher.error()));
    const Ergebnis<QByteArray> jetzt = Dateizugriff::lesen(original);
    // A failed read becomes a failed state, so one check covers a missing file and bytes the kind
    // refuses.
    const Ergebnis<Vergleich::Stand> vorher =
        jetzt ? Vergleich::ausBytes(*jetzt, name, art->auszug)
              : Ergebnis<Vergleich::Stand>(Fehlschlag(jetzt.error()));
    if (!vorher)
        return Fehlschlag(
            QCoreApplication::translate(
                "Kopienvergleich",
                "the file cannot be read now (%1): restoring puts the copy in its place")
                .arg(vorher.error()));
    // Swapped, the changes would read backwards.
    return Vergleich::vergleichen(*vorher, *nachher);
}

QString zusammenfassung(const QString& original, const QString& kopie,
                        const std::vector<Dateiart>& tabelle)
{
    const Ergebnis<Vergleich::Unterschiede> unterschiede = vergleichen(original, kopie, tabelle);
    // Callers cannot tell this text from a summary.
    if (!unterschiede) return unterschiede.error();
    return Vergleich::zusammenfassung(*unterschiede);
}

} // namespace Kopienvergleich
