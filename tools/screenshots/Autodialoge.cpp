#include "Aufnahme.h"

#include "app/Hauptform.h"
#include "profile/Profilbau.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Opens the sample profile and photographs the dialog that the profile window's button opens.
void dialogAufnehmen(Hauptform& hauptform, const QString& knopf, const QString& datei)
{
    QTemporaryDir temp;
    QFile profil(temp.filePath(QStringLiteral("0Ace.sav")));
    if (!profil.open(QIODevice::WriteOnly)) return;
    profil.write(Profilbau::beispielprofil());
    profil.close();
    hauptform.dateiOeffnen(temp.path() + QLatin1Char('/'), QStringLiteral("0Ace.sav"));
    auto* fenster = hauptform.findChild<QWidget*>(QStringLiteral("SaveGames"));
    if (!fenster) return;
    // The dialog runs its own event loop; the picture is taken from inside it.
    QTimer::singleShot(0, [datei] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            Aufnahme::speichern(dialog, datei);
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    });
    fenster->findChild<QPushButton*>(knopf)->click();
}

} // namespace

void aufnahmeAutoNeu(Hauptform& hauptform, const QString& ordner)
{
    dialogAufnehmen(hauptform, QStringLiteral("Command1"), ordner + QStringLiteral("/addcar.png"));
}

void aufnahmeAutoBearbeiten(Hauptform& hauptform, const QString& ordner)
{
    dialogAufnehmen(hauptform, QStringLiteral("Command2"), ordner + QStringLiteral("/editcar.png"));
}
