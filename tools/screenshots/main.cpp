// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them;
// on Linux each once more under a dark colour scheme, and in German at 100 % and at 125 %.
#include "Aufnahme.h"
#include "Farbschema.h"
#include "Register.h"

#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"
#include "base/Sprache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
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

// Every window once more, into `ordner` with `vorsilbe` before each name.
void alleAufnehmenAls(const QString& ordner, const QString& vorsilbe)
{
    QTemporaryDir zwischen;
    alleAufnehmen(zwischen.path());
    for (const QString& name : QDir(zwischen.path()).entryList({QStringLiteral("*.png")})) {
        const QString ziel = ordner + u'/' + vorsilbe + name;
        QFile::remove(ziel);
        QFile::copy(zwischen.path() + QLatin1Char('/') + name, ziel);
    }
}

// The scale comes from the environment before the application starts: a run of its own.
constexpr char Deutsch125[] = "--de-125";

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
    if (argc > 2 && qstrcmp(argv[2], Deutsch125) == 0) {
        Sprache::einsetzen(Sprache::Deutsch);
        alleAufnehmenAls(ordner, QStringLiteral("de-125-"));
        return 0;
    }

    alleAufnehmen(ordner);
#ifndef Q_OS_WIN
    // The same windows under a desktop's dark colour scheme, as dark-*.png.
    const QPalette hell = QApplication::palette();
    QApplication::setPalette(Farbschema::dunkel());
    alleAufnehmenAls(ordner, QStringLiteral("dark-"));
    QApplication::setPalette(hell);
    // In German, as de-*.png, and at 125 % as de-125-*.png.
    Sprache::einsetzen(Sprache::Deutsch);
    alleAufnehmenAls(ordner, QStringLiteral("de-"));
    QProcess skaliert;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.25"));
    skaliert.setProcessEnvironment(umgebung);
    skaliert.setProcessChannelMode(QProcess::ForwardedChannels);
    skaliert.start(QCoreApplication::applicationFilePath(),
                   {ordner, QString::fromLatin1(Deutsch125)});
    if (!skaliert.waitForFinished(300000) || skaliert.exitCode() != 0) return 1;
#endif
    return 0;
}
