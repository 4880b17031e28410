#include "Aufnahme.h"

#include "app/Hauptform.h"
#include "profile/Profilbau.h"

#include <QFile>
#include <QTemporaryDir>

void aufnahmeProfil(Hauptform& hauptform, const QString& ordner)
{
    QTemporaryDir temp;
    QFile datei(temp.filePath(QStringLiteral("0Ace.sav")));
    if (!datei.open(QIODevice::WriteOnly)) return;
    datei.write(Profilbau::beispielprofil());
    datei.close();
    hauptform.dateiOeffnen(temp.path() + QLatin1Char('/'), QStringLiteral("0Ace.sav"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/profile.png"));
}
