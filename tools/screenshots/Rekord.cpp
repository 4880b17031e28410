/*
 * Pictures the main window as records.png after opening a sample in it.
 */
#include "Aufnahme.h"

#include "app/Hauptform.h"

#include <QDir>

void aufnahmeRekord(Hauptform& hauptform, const QString& ordner)
{
    // Relative to the working directory, which must hold samples/.
    hauptform.dateiOeffnen(QDir::currentPath() + QStringLiteral("/samples/"),
                           QStringLiteral("brevanto.trk"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/records.png"));
}
