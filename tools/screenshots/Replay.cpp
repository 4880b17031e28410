/*
 * Renders replay.png from replay.rpl; the path is built from the current directory, so the result
 * depends on where the program is started.
 */
#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"

#include <QDir>

namespace {

void aufnahmeReplay(Hauptform& hauptform, const QString& ordner)
{
    hauptform.dateiOeffnen(QDir::currentPath() + QStringLiteral("/samples/"),
                           QStringLiteral("replay.rpl"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/replay.png"));
}

const Register<Bild>::Anmeldung replay({aufnahmeReplay});

} // namespace
