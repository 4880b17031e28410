#include "Testart.h"

#include "base/Textfeld.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace Testart {

int schreiberAufrufe = 0;
bool schreiberVerweigert = false;

namespace {
QPointer<Testfenster> g_offen;
} // namespace

Dateiart zeile(bool speichertZuerst)
{
    return {.endung = QStringLiteral("tst"),
            .fenster = QStringLiteral("Testfenster"),
            .filtertitel = QStringLiteral("Test files"),
            .erzeugen = []() -> Editorfenster* { return new Testfenster; },
            .speichertZuerst = speichertZuerst};
}

QLineEdit* box()
{
    return g_offen ? g_offen->box : nullptr;
}

} // namespace Testart

Testfenster::Testfenster() : box(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Testfenster"));
    box->setObjectName(QStringLiteral("Text1"));
    (new QVBoxLayout(this))->addWidget(box);
    Testart::g_offen = this;
}

Ergebnis<> Testfenster::fuellen()
{
    box->setText(Textfeld::lesen(0, 4));
    return {};
}

Speicherergebnis Testfenster::speichern()
{
    ++Testart::schreiberAufrufe;
    if (Testart::schreiberVerweigert)
        return Speicherergebnis::abgelehnt(QStringLiteral("a file of that name already exists"));
    Textfeld::schreiben(0, box->text().left(4), Textfeld::Abschluss::Aufgefuellt, 4);
    return Speicherergebnis::gespeichert();
}
