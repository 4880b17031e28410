// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them;
// on Linux each once more under a dark colour scheme.
#include "Aufnahme.h"
#include "Farbschema.h"
#include "Register.h"

#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void alleAufnehmen(const QString& ordner)
{
    for (const Bild& bild : Register<Bild>::alle()) {
        Hauptform hauptform;
        hauptform.show();
        bild.aufnehmen(hauptform, ordner);
    }
}

} // namespace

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

    alleAufnehmen(ordner);
#ifndef Q_OS_WIN
    // The same windows under a desktop's dark colour scheme, as dark-*.png.
    QApplication::setPalette(Farbschema::dunkel());
    QTemporaryDir dunkel;
    alleAufnehmen(dunkel.path());
    for (const QString& name : QDir(dunkel.path()).entryList({QStringLiteral("*.png")})) {
        const QString ziel = ordner + QStringLiteral("/dark-") + name;
        QFile::remove(ziel);
        QFile::copy(dunkel.path() + QLatin1Char('/') + name, ziel);
    }
#endif
    return 0;
}
