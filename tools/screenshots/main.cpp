// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them.
#include "Aufnahme.h"

#include "app/Hauptform.h"
#include "base/Anwendung.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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
        aufnahmeWiederherstellen, aufnahmeBearbeiten,
    };
    for (Aufnahmefunktion aufnahme : aufnahmen) {
        Hauptform hauptform;
        hauptform.show();
        aufnahme(hauptform, ordner);
    }
    return 0;
}
