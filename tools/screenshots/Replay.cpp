/*
 * Loads a sample replay into the main window, then saves that window as replay.png.
 */
#include "Aufnahme.h"

#include "app/Hauptform.h"

#include <QDir>

void aufnahmeReplay(Hauptform& hauptform, const QString& ordner)
{
    // The folder keeps its trailing slash, apart from the name.
    hauptform.dateiOeffnen(QDir::currentPath() + QStringLiteral("/samples/"),
                           QStringLiteral("replay.rpl"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/replay.png"));
}
