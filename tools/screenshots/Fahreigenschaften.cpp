#include "Aufnahme.h"
#include "Register.h"

#include "app/frame/Hauptform.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

void aufnahmeFahreigenschaften(Hauptform& hauptform, const QString& ordner)
{
    hauptform.dateiOeffnen(QDir::currentPath() + QStringLiteral("/samples/"),
                           QStringLiteral("roadster.sim"));
    // Scrolled so that the whole engine frame with the graph is in view, the focus in a box
    // there: the form brings the focused box into view.
    if (QMdiSubWindow* fenster = hauptform.editorFenster(QStringLiteral("SIMs"))) {
        fenster->widget()->findChild<QLineEdit*>(QStringLiteral("Besch1"))->setFocus();
        fenster->widget()->findChild<QScrollBar*>(QStringLiteral("ScrollGanz"))->setValue(12);
    }
    Aufnahme::speichern(&hauptform, ordner + QStringLiteral("/driving.png"));
}

const Register<Bild>::Anmeldung fahreigenschaften({aufnahmeFahreigenschaften});

} // namespace
