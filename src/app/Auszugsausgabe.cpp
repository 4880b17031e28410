#include "app/Auszugsausgabe.h"

#include "app/Dateizugriff.h"
#include "app/Dispatch.h"
#include "base/Daten.h"

#include <QJsonDocument>
#include <QTextStream>

namespace Auszugsausgabe {

int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler)
{
    const Dateiart* art = Dispatch::suchen(Dispatch::tabelle(), Dateizugriff::endung(pfad));
    if (!art || !art->auszug) {
        fehler << "Unknow File Type!\n";
        return 1;
    }
    qint64 laenge = 0;
    if (Dateizugriff::laden(pfad, laenge)) {
        fehler << "Can not open the File!\n";
        return 1;
    }
    Daten::Dateilaenge = qint32(laenge - 1);
    Daten::Dateiname = Dateizugriff::dateiname(pfad);
    const Auszug auszug = art->auszug();
    if (!auszug.fehler.isEmpty()) {
        fehler << auszug.fehler << '\n';
        return 1;
    }
    aus << QString::fromUtf8(QJsonDocument(auszug.felder).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace Auszugsausgabe
