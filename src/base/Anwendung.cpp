#include "base/Anwendung.h"

#include <QApplication>
#include <QFont>

namespace Anwendung {

void einrichten(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Brevanto-Editor"));
    QApplication::setOrganizationName(QStringLiteral("Brevanto-Editor"));
    // A narrow sans-serif face keeps every caption inside the small designed controls.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8.25);
    app.setFont(schrift);
}

} // namespace Anwendung
