#include "app/cli/Vergleichslauf.h"

#include "app/cli/Auszugsausgabe.h"
#include "base/Felder.h"
#include "base/Meldung.h"

#include <QJsonDocument>
#include <QTextStream>

namespace Vergleichslauf {

Ergebnis<Vergleich::Stand> lesen(const QString& pfad, const std::vector<Dateiart>& tabelle,
                                 bool imBild)
{
    Auszug auszug = Auszugsausgabe::lesen(pfad, tabelle);
    if (!auszug.satz) return Fehlschlag(Meldung::dateiUndGrund(pfad, auszug.fehler));
    return Vergleich::aufnehmen(std::move(auszug), imBild);
}

int ausgeben(const QString& von, const QString& nach, bool json, QTextStream& aus,
             QTextStream& fehler, const std::vector<Dateiart>& tabelle)
{
    const Ergebnis<Vergleich::Stand> a = lesen(von, tabelle);
    if (!a) {
        fehler << a.error() << '\n';
        return Fehler;
    }
    // The second file's bytes are compared where they lie, in the image.
    const Ergebnis<Vergleich::Stand> b = lesen(nach, tabelle, true);
    if (!b) {
        fehler << b.error() << '\n';
        return Fehler;
    }
    if (!Vergleich::gleicheArt(*a, *b)) {
        fehler << von << " and " << nach
               << " are not of one kind: " << a->auszug.satz->beschreibung().art << " and "
               << b->auszug.satz->beschreibung().art << '\n';
        return Fehler;
    }
    const Vergleich::Unterschiede unterschiede = Vergleich::vergleichen(*a, *b);
    if (json)
        aus << QString::fromUtf8(
            QJsonDocument(Vergleich::json(unterschiede)).toJson(QJsonDocument::Indented));
    else
        for (const QString& zeile : Vergleich::zeilen(unterschiede))
            aus << zeile << '\n';
    return unterschiede.keine() ? Gleich : Verschieden;
}

} // namespace Vergleichslauf
