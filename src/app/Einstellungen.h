#pragma once

#include <QString>

// The one setting kept between runs: the directory last opened.
namespace Einstellungen {

QString letztesVerzeichnis();
void letztesVerzeichnisSetzen(const QString& verzeichnis);

} // namespace Einstellungen
