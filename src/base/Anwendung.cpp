#include "base/Anwendung.h"

#include "base/Plattform.h"

#include <QApplication>
#include <QFont>
#include <QLatin1StringView>

namespace {

QtMessageHandler g_weiter = nullptr;

// What the session gives a process is no fault of a file or of a command: a cron job, a
// container or root has no runtime folder, and a run without a display has a plugin that says
// what it cannot do.
bool uebersitzung(const QMessageLogContext& ort, const QString& text)
{
    if (ort.category && QLatin1StringView(ort.category).startsWith(QLatin1StringView("qt.qpa.")))
        return true;
    return text.startsWith(QLatin1StringView("QStandardPaths: ")) ||
           text.startsWith(QLatin1StringView("This plugin does not support"));
}

void meldungFiltern(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art != QtFatalMsg && art != QtCriticalMsg && uebersitzung(ort, text)) return;
    g_weiter(art, ort, text);
}

} // namespace

static void ressourcenEinbinden()
{
    // The resources live in a static library; naming them keeps the linker from dropping them.
    Q_INIT_RESOURCE(brevanto);
}

namespace Anwendung {

void ressourcenLaden()
{
    static const bool geladen = (ressourcenEinbinden(), true);
    Q_UNUSED(geladen);
}

void ohneSitzungsmeldungen()
{
    if (!g_weiter) g_weiter = qInstallMessageHandler(meldungFiltern);
}

void namenSetzen()
{
    QCoreApplication::setApplicationName(Name);
    QCoreApplication::setOrganizationName(Name);
}

void einrichten(QApplication& app)
{
    namenSetzen();
    ressourcenLaden();
    // One look on every system. Fusion's frames stay whole at fractional scales (125 %,
    // 175 %), where the Windows style's line edits and frames lose their top or bottom edge to
    // the rounding of the fixed geometry, and its thin subwindow border leaves the designed
    // room inside, where the Windows one cut the replay window's right edge.
    QApplication::setStyle(QStringLiteral("Fusion"));
    Plattform::schriftenEinrichten();
    // The player's font is honoured, never replaced: the layout grows with it instead.
    app.setFont(Plattform::desktopschrift().value_or(entworfeneSchrift()));
}

QFont entworfeneSchrift()
{
    // A narrow sans-serif face keeps every caption inside the small designed controls.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}

} // namespace Anwendung
