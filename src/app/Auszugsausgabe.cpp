/*
 * Picks a file's kind by its ending, loads the file into the shared buffer and prints what that
 * kind's extractor finds as indented JSON.
 */
#include "app/Auszugsausgabe.h"

#include "app/Dateizugriff.h"
#include "base/Daten.h"

#include <QJsonDocument>
#include <QTextStream>

namespace Auszugsausgabe {

Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle)
{
    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    // Decided before loading, so an unsupported ending leaves the shared buffer untouched.
    if (!art || !art->auszug) return Auszug::abgelehnt(QStringLiteral("Unknow File Type!"));
    const Ergebnis<qint64> laenge = Dateizugriff::laden(pfad);
    if (!laenge) return Auszug::abgelehnt(QStringLiteral("Can not open the File!"));
    // The last byte's index, not the size: 100 bytes give 99, an empty file -1.
    Daten::Dateilaenge = qint32(*laenge - 1);
    Daten::Dateiname = Dateizugriff::dateiname(pfad);
    return art->auszug();
}

int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    const Auszug auszug = lesen(pfad, tabelle);
    // Checked before anything is printed, so a refusal writes nothing to `aus`.
    if (!auszug.fehler.isEmpty()) {
        fehler << auszug.fehler << '\n';
        return 1;
    }
    aus << QString::fromUtf8(QJsonDocument(auszug.felder()).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace Auszugsausgabe
