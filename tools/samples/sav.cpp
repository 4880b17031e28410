/*
 * Writes the profile that Profilbau builds as 0Ace.sav, through a writer registered for the
 * samples program.
 */
#include "Beispiele.h"
#include "Register.h"

#include "Profilbau.h"

#include <QFile>

namespace {
void beispielProfil(const QString& ordner)
{
    QFile datei(ordner + QStringLiteral("/0Ace.sav"));
    if (datei.open(QIODevice::WriteOnly)) datei.write(Profilbau::beispielprofil());
}

const Register<Beispiel>::Anmeldung anmeldung({beispielProfil});

} // namespace
