// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them;
// on Linux each once more under a dark colour scheme, and once with a desktop theme's
// 14-point font.
#include "Aufnahme.h"
#include "Farbschema.h"
#include "Register.h"
#include "Themenschrift.h"

#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The option that makes a run render with the theme's font; its font is chosen as Qt starts,
// so that run is a process of its own.
constexpr char SchriftOption[] = "--themenschrift";

void alleAufnehmen(const QString& ordner)
{
    for (const Bild& bild : Register<Bild>::alle()) {
        Hauptform hauptform;
        hauptform.show();
        bild.aufnehmen(hauptform, ordner);
    }
}

#ifndef Q_OS_WIN
// The pictures of `aus` into `ordner`, each name after `vorsilbe`.
void umbenannt(const QString& aus, const QString& ordner, const QString& vorsilbe)
{
    for (const QString& name : QDir(aus).entryList({QStringLiteral("*.png")})) {
        const QString ziel = ordner + QLatin1Char('/') + vorsilbe + name;
        QFile::remove(ziel);
        QFile::copy(aus + QLatin1Char('/') + name, ziel);
    }
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const bool themenlauf = argc > 2 && qstrcmp(argv[1], SchriftOption) == 0;
    std::unique_ptr<QTemporaryDir> thema;
    if (themenlauf) thema = Themenschrift::einrichten(14);
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    const QString ordner =
        QString::fromLocal8Bit(argc > 1 ? argv[themenlauf ? 2 : 1] : "docs/screenshots");
    QDir().mkpath(ordner);

    alleAufnehmen(ordner);
    if (themenlauf) return 0;
#ifndef Q_OS_WIN
    // The same windows under a desktop's dark colour scheme, as dark-*.png.
    QApplication::setPalette(Farbschema::dunkel());
    QTemporaryDir dunkel;
    alleAufnehmen(dunkel.path());
    umbenannt(dunkel.path(), ordner, QStringLiteral("dark-"));
    // English with a theme's 14-point font, as font14-*.png; the theme is qt6ct's.
    QTemporaryDir gross;
    if (QProcess::execute(QCoreApplication::applicationFilePath(),
                          {QString::fromLatin1(SchriftOption), gross.path()}) != 0)
        return 1;
    umbenannt(gross.path(), ordner, QStringLiteral("font14-"));
#endif
    return 0;
}
