/*
 * Pictures the main window as main.png just as the caller hands it over.
 */
#include "Aufnahme.h"

#include "app/Hauptform.h"

void aufnahmeHauptfenster(Hauptform& hauptform, const QString& ordner)
{
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/main.png"));
}
