#pragma once

#include "app/files/Dispatch.h"
#include "base/Ergebnis.h"
#include "base/Vergleich.h"

#include <QString>

// What putting a copy back over its file would change, in the lines of `--diff`: from the file
// as the disk holds it now to the copy. The restore dialog and `--backups` say it.
namespace Kopienvergleich {

// Why they cannot be compared: the copy or the file cannot be read, or the kind refuses one.
Ergebnis<Vergleich::Unterschiede>
vergleichen(const QString& original, const QString& kopie,
            const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

// One short line: "no change", "3 fields: money, name, ...", or why they cannot be compared.
QString zusammenfassung(const QString& original, const QString& kopie,
                        const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Kopienvergleich
