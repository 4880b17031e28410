/*
 * Renders notice.png, the main window while a bar tells that the open file has changed on disk.
 * The function writes a profile, opens it, types into the money box, then overwrites the same path
 * and waits for the bar. A step that fails ends it without a picture.
 */
#include "Aufnahme.h"
#include "Register.h"

#include "Profilbau.h"
#include "app/frame/Hauptform.h"
#include "app/frame/PlattenLeiste.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(inhalt) == inhalt.size();
}

// The sample profile with an unsaved edit of the money, and the game's next save of it beside:
// more money, a mission more and four cars bought, so the notice cuts its list.
void aufnahmeHinweis(Hauptform& hauptform, const QString& ordner)
{
    // Removed with its file on return, so it has to outlive the wait for the bar.
    QTemporaryDir temp;
    const QString pfad = temp.filePath(QStringLiteral("3Ace.sav"));
    if (!schreiben(pfad, Profilbau::beispielprofil())) return;
    hauptform.dateiOeffnen(temp.path() + QLatin1Char('/'), QStringLiteral("3Ace.sav"));
    Editorfenster* fenster = hauptform.editor();
    if (!fenster) return;
    if (!Felder::eintippen(fenster->findChild<QLineEdit*>(QStringLiteral("Text2")), 1800)) return;
    Profilbau::Profilwerte spiel = Profilbau::beispielwerte();
    spiel.geld = 2300;
    spiel.fortschritt = 6;
    // mid(4) drops the year and the space: "'91 Vento R" gives "Vento R" as the second value.
    for (const char* name : {"'91 Vento R", "'95 Corsa GT", "'99 Sirocco S", "'02 Lupo GTI"})
        spiel.autos << Profilbau::autosatz({QLatin1String(name), QLatin1String(name).mid(4),
                                            QStringLiteral("std"), QStringLiteral("std")});
    if (!schreiben(pfad, Profilbau::profil(spiel))) return;
    auto* leiste = hauptform.editorFenster()->findChild<PlattenLeiste*>();
    const QDeadlineTimer frist(10000);
    // Events must run here for the bar to appear; the wait ends after about ten seconds, and a
    // null bar skips both loop and picture.
    while (leiste && !leiste->isVisible() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (leiste && leiste->isVisible())
        Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/notice.png"));
}

const Register<Bild>::Anmeldung hinweis({aufnahmeHinweis});

} // namespace
