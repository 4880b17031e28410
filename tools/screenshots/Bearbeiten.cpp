#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"
#include "base/Felder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

// The Edit menu open over the profile, after one step: it names the step it would take back.
void aufnahmeBearbeiten(Hauptform& hauptform, const QString& ordner)
{
    if (!beispielprofilOeffnen(hauptform) || !hauptform.editorFenster()) return;
    auto* geld = hauptform.editorFenster()->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* menue = hauptform.findChild<QMenu*>(QStringLiteral("BearbeitenMNU"));
    if (!geld || !menue) return;
    geld->setFocus();
    static_cast<void>(Felder::eintippen(geld, QStringLiteral("31337")));
    hauptform.menuBar()->setActiveAction(menue->menuAction());
    for (int i = 0; i < 5 && !menue->isVisible(); ++i)
        QApplication::processEvents();
    // The menu is a window of its own: drawn into the frame's picture where it stands.
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/editmenu.png"), [&](QPainter& maler) {
        maler.drawPixmap(hauptform.mapFromGlobal(menue->pos()), menue->grab());
    });
    menue->close();
}

const Register<Bild>::Anmeldung bearbeiten({aufnahmeBearbeiten});

} // namespace
