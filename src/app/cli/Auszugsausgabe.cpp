#include "app/cli/Auszugsausgabe.h"

#include "app/files/Dateizugriff.h"
#include "app/files/Dokument.h"

#include <QJsonDocument>
#include <QTextStream>

namespace Auszugsausgabe {

Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle)
{
    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    if (!art || !art->auszug) return Fehlschlag(QStringLiteral("Unknow File Type!"));
    Dokument dokument(tabelle);
    if (!dokument.pfadOeffnen(pfad)) return Fehlschlag(QStringLiteral("Can not open the File!"));
    return art->auszug(Daten::Bild::puffer());
}

int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    const Auszug auszug = lesen(pfad, tabelle);
    if (!auszug) {
        fehler << auszug.error() << '\n';
        return 1;
    }
    aus << QString::fromUtf8(QJsonDocument(auszug->felder()).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace Auszugsausgabe
