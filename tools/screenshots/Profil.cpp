#include "Aufnahme.h"
#include "Register.h"

#include "Profilbau.h"
#include "app/frame/Hauptform.h"

#include <QFile>
#include <QTemporaryDir>

// From a copy in a temporary folder: nothing the pictures do may touch the sample itself.
bool beispielprofilOeffnen(Hauptform& hauptform)
{
    QTemporaryDir temp;
    QFile datei(temp.filePath(QStringLiteral("3Ace.sav")));
    if (!datei.open(QIODevice::WriteOnly)) return false;
    datei.write(Profilbau::beispielprofil());
    datei.close();
    hauptform.dateiOeffnen(temp.path() + QLatin1Char('/'), QStringLiteral("3Ace.sav"));
    return true;
}

namespace {

void aufnahmeProfil(Hauptform& hauptform, const QString& ordner)
{
    if (beispielprofilOeffnen(hauptform))
        Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/profile.png"));
}

const Register<Bild>::Anmeldung profil({aufnahmeProfil});

} // namespace
