// Renders every window offscreen into docs/screenshots (or the folder given as argument).
#include "Aufnahme.h"

#include "app/Hauptform.h"
#include "base/Anwendung.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    const QString ordner =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(ordner);

    using Aufnahmefunktion = void (*)(Hauptform&, const QString&);
    const Aufnahmefunktion aufnahmen[] = {
        aufnahmeHauptfenster,     aufnahmeRekord,         aufnahmeProfil,
        aufnahmeAutoNeu,          aufnahmeAutoBearbeiten, aufnahmeInfo,
        aufnahmeAnleitung,        aufnahmeReplay,         aufnahmeFahreigenschaften,
        aufnahmeWiederherstellen,
    };
    for (Aufnahmefunktion aufnahme : aufnahmen) {
        Hauptform hauptform;
        hauptform.show();
        aufnahme(hauptform, ordner);
    }
    return 0;
}
