/*
 * Both functions show a window of their own over the main form and save that window, not the form.
 */
#include "Aufnahme.h"

#include "app/Hauptform.h"
#include "app/InfoFenster.h"
#include "app/Kurzanleitung.h"

void aufnahmeInfo(Hauptform& hauptform, const QString& ordner)
{
    // Lives on the stack, so it is gone before the next picture.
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
