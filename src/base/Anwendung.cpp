#include "base/Anwendung.h"

#include "base/Plattform.h"

#include <QApplication>
#include <QFont>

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
