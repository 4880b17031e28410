#include "Beispiele.h"

#include "Profilbau.h"

#include <QFile>

void beispielProfil(const QString& ordner)
{
    QFile datei(ordner + QStringLiteral("/3Ace.sav"));
    if (datei.open(QIODevice::WriteOnly)) datei.write(Profilbau::beispielprofil());
}
