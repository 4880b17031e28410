// Renders every window into docs/screenshots (or the folder given as argument): offscreen, but
// on Windows (tools/windows.sh screenshots) with the Windows platform, as its users see them;
// on Linux each once more under a dark colour scheme, in German at 100 % and at 125 %, and in
// English with a desktop theme's 14-point font.
#include "Aufnahme.h"
#include "Farbschema.h"
#include "Register.h"
#include "Themenschrift.h"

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

// The scale comes from the environment before the application starts, and so does the theme
// that gives the font: a run of its own each.
constexpr char Deutsch125[] = "--de-125";
constexpr char Schrift14[] = "--font14";

#ifndef Q_OS_WIN
// A run of this program for `option`, with `name`=`wert` added to its environment.
bool eigenerLauf(const QString& ordner, const char* option, const QString& name = {},
                 const QString& wert = {})
{
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!name.isEmpty()) umgebung.insert(name, wert);
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::ForwardedChannels);
    lauf.start(QCoreApplication::applicationFilePath(), {ordner, QString::fromLatin1(option)});
    return lauf.waitForFinished(300000) && lauf.exitStatus() == QProcess::NormalExit &&
           lauf.exitCode() == 0;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const bool schrift14 = argc > 2 && qstrcmp(argv[2], Schrift14) == 0;
    std::unique_ptr<QTemporaryDir> thema;
    if (schrift14) thema = Themenschrift::einrichten(14);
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
    if (schrift14) {
        Sprache::einsetzen(Sprache::Englisch);
        alleAufnehmenAls(ordner, QStringLiteral("font14-"));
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
    if (!eigenerLauf(ordner, Deutsch125, QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.25")))
        return 1;
    // In English with a theme's 14-point font, as font14-*.png; the theme is qt6ct's.
    if (!eigenerLauf(ordner, Schrift14)) return 1;
#endif
    return 0;
}
