#include "app/Einstellungen.h"

#include <QSettings>

namespace Einstellungen {
namespace {
const QString Schluessel = QStringLiteral("Open/Verzeichnis");

QSettings speicher()
{
    return QSettings(QStringLiteral("Brevanto-Editor"), QStringLiteral("Brevanto-Editor"));
}
} // namespace

QString letztesVerzeichnis()
{
    return speicher().value(Schluessel).toString();
}

void letztesVerzeichnisSetzen(const QString& verzeichnis)
{
    speicher().setValue(Schluessel, verzeichnis);
}

} // namespace Einstellungen
