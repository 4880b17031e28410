#include "Aufnahme.h"

#include "app/Hauptform.h"

#include <QDir>

void aufnahmeRekord(Hauptform& hauptform, const QString& ordner)
{
    hauptform.dateiOeffnen(QDir::current().absoluteFilePath(QStringLiteral("samples")) +
                               QLatin1Char('/'),
                           QStringLiteral("brevanto.trk"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/records.png"));
}
