#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// Opens the sample profile and photographs the dialog that the profile window's button opens.
void dialogAufnehmen(Hauptform& hauptform, const QString& knopf, const QString& datei)
{
    if (!beispielprofilOeffnen(hauptform)) return;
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

void aufnahmeAutoNeu(Hauptform& hauptform, const QString& ordner)
{
    dialogAufnehmen(hauptform, QStringLiteral("Command1"), ordner + QStringLiteral("/addcar.png"));
}

void aufnahmeAutoBearbeiten(Hauptform& hauptform, const QString& ordner)
{
    dialogAufnehmen(hauptform, QStringLiteral("Command2"), ordner + QStringLiteral("/editcar.png"));
}

const Register<Bild>::Anmeldung autoNeu({aufnahmeAutoNeu});
const Register<Bild>::Anmeldung autoBearbeiten({aufnahmeAutoBearbeiten});

} // namespace
