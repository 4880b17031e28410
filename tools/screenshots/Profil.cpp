#include "Aufnahme.h"
#include "Register.h"

#include "Profilbau.h"
#include "app/frame/Hauptform.h"
#include "base/Felder.h"

#include <QFile>
#include <QLineEdit>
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

// After a Save that did not store a box as typed: money "12abc" is stored as 0, which the
// status line says first and the box's icon until it is edited again.
void aufnahmeNichtWieGetippt(Hauptform& hauptform, const QString& ordner)
{
    QTemporaryDir temp;
    QFile datei(temp.filePath(QStringLiteral("3Ace.sav")));
    if (!datei.open(QIODevice::WriteOnly)) return;
    datei.write(Profilbau::beispielprofil());
    datei.close();
    // The backup the save keeps goes into the temporary folder, not into the user's (Linux;
    // on Windows the pictures are made in a Wine folder of their own).
    const QByteArray daten = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
    hauptform.dateiOeffnen(temp.path() + QLatin1Char('/'), QStringLiteral("3Ace.sav"));
    auto* geld = hauptform.findChild<QLineEdit*>(QStringLiteral("Text2"));
    if (geld && Felder::eintippen(geld, QStringLiteral("12abc")) && hauptform.Speichern())
        Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/notstored.png"));
    if (daten.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", daten);
}

const Register<Bild>::Anmeldung profil({aufnahmeProfil});
const Register<Bild>::Anmeldung nichtWieGetippt({aufnahmeNichtWieGetippt});

} // namespace
