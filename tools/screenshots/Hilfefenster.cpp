/*
 * Registers two pictures, info.png and guide.png; each function builds its window on the stack
 * with the main window as constructor argument, shows it and saves it before the window is
 * destroyed on return.
 */
#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"
#include "app/frame/InfoFenster.h"
#include "app/frame/Kurzanleitung.h"

namespace {

void aufnahmeInfo(Hauptform& hauptform, const QString& ordner)
{
    InfoFenster fenster(&hauptform);
    fenster.show();
    Aufnahme::speichern(&fenster, ordner + QStringLiteral("/info.png"));
}

void aufnahmeAnleitung(Hauptform& hauptform, const QString& ordner)
{
    Kurzanleitung fenster(&hauptform);
    fenster.show();
    Aufnahme::speichern(&fenster, ordner + QStringLiteral("/guide.png"));
}

const Register<Bild>::Anmeldung info({aufnahmeInfo});
const Register<Bild>::Anmeldung anleitung({aufnahmeAnleitung});

} // namespace
