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
    // A narrow sans-serif face keeps every caption inside the small designed controls.
    Plattform::schriftenEinrichten();
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8.25);
    app.setFont(schrift);
}

} // namespace Anwendung
