/*
 * Registers one picture, main.png: the main window as the function receives it, with no file
 * opened first.
 */
#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"

namespace {

void aufnahmeHauptfenster(Hauptform& hauptform, const QString& ordner)
{
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/main.png"));
}

const Register<Bild>::Anmeldung hauptfenster({aufnahmeHauptfenster});

} // namespace
