/*
 * Renders records.png from brevanto.trk, looked up in samples/ under the current directory, so the
 * program has to be started from the folder holding it.
 */
#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"

#include <QDir>

namespace {

void aufnahmeRekord(Hauptform& hauptform, const QString& ordner)
{
    hauptform.dateiOeffnen(QDir::currentPath() + QStringLiteral("/samples/"),
                           QStringLiteral("brevanto.trk"));
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/records.png"));
}

const Register<Bild>::Anmeldung rekord({aufnahmeRekord});

} // namespace
