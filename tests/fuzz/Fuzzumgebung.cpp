#include "Fuzzumgebung.h"

#include "app/Dispatch.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"

#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzzumgebung {

void einrichten()
{
    Anwendung::ressourcenLaden();
    static QTemporaryDir ordner;
    if (!ordner.isValid()) qFatal("no temporary folder");
    Daten::Ladeverzeichnis = ordner.path() + QLatin1Char('/');
}

void dialogeVerbieten()
{
    Meldung::testantwortSetzen([](const Meldung::Anfrage& anfrage) {
        std::fprintf(stderr, "A message box opened: %s\n", qPrintable(anfrage.text));
        std::abort();
        return QMessageBox::NoButton;
    });
}

const Dateiart& art(const QString& endung)
{
    const Dateiart* gefunden = Dispatch::suchen(Dispatch::tabelle(), endung);
    if (!gefunden) qFatal("no kind %s", qPrintable(endung));
    return *gefunden;
}

Editorfenster& fenster(const Dateiart& art)
{
    static QHash<QString, Editorfenster*> fenster;
    Editorfenster*& f = fenster[art.endung];
    if (!f) f = art.erzeugen();
    return *f;
}

} // namespace Fuzzumgebung
