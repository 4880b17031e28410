// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them.
#include "Aufnahme.h"
#include "Register.h"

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

    for (const Bild& bild : Register<Bild>::alle()) {
        Hauptform hauptform;
        hauptform.show();
        bild.aufnehmen(hauptform, ordner);
    }
    return 0;
}
