#include "app/cli/Auszugsausgabe.h"

#include "app/files/Dateizugriff.h"
#include "app/files/Dokument.h"
#include "base/Felder.h"

#include <QJsonDocument>
#include <QTextStream>

namespace Auszugsausgabe {

Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle)
{
    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    if (!art || !art->auszug) return Auszug::abgelehnt(QStringLiteral("Unknow File Type!"));
    Dokument dokument(tabelle);
    // A dump never saves: it has nothing to remember of the file.
    if (!dokument.pfadOeffnen(pfad, Dokument::Zweck::NurLesen))
        return Auszug::abgelehnt(QStringLiteral("Can not open the File!"));
    return art->auszug();
}

int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    const Auszug auszug = lesen(pfad, tabelle);
    if (!auszug.satz) {
        fehler << auszug.fehler << '\n';
        return 1;
    }
    aus << QString::fromUtf8(
        Felder::jsonText(QJsonDocument(auszug.felder()), QJsonDocument::Indented));
    return 0;
}

} // namespace Auszugsausgabe
