#include "Testart.h"

#include "base/Daten.h"
#include "base/Rahmen.h"
#include "base/Textfeld.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace Testart {

int schreiberAufrufe = 0;
bool schreiberVerweigert = false;

namespace {
QPointer<QWidget> g_fenster;

void einlesen()
{
    auto* fenster = new QWidget;
    fenster->setObjectName(QStringLiteral("Testfenster"));
    auto* box = new QLineEdit(fenster);
    box->setObjectName(QStringLiteral("Text1"));
    (new QVBoxLayout(fenster))->addWidget(box);
    box->setText(Textfeld::lesen(0, 4));
    fenster->setWindowTitle(Daten::Dateiname);
    g_fenster = fenster;
    Rahmen::zeigen(fenster);
}

} // namespace

bool speichern()
{
    ++schreiberAufrufe;
    if (schreiberVerweigert) {
        Daten::Err.setzen(Daten::Fehlernummer::DateiExistiert,
                          QStringLiteral("a file of that name already exists"));
        return false;
    }
    if (QLineEdit* b = box())
        Textfeld::schreiben(0, b->text().left(4), Textfeld::Abschluss::Aufgefuellt, 4);
    return true;
}

Dateiart zeile(bool speichertZuerst)
{
    Dateiart art;
    art.endung = QStringLiteral("tst");
    art.einlesen = einlesen;
    art.speichern = speichern;
    art.fenster = QStringLiteral("Testfenster");
    art.speichertZuerst = speichertZuerst;
    return art;
}

QLineEdit* box()
{
    return g_fenster ? g_fenster->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
}

} // namespace Testart
