#include "base/Meldung.h"

#include <QMessageBox>

namespace Meldung {

void zeigen(QWidget* besitzer, const QString& text, const QString& titel)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, besitzer);
    box.exec();
}

Antwort frage(QWidget* besitzer, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, besitzer);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return Antwort::Abbrechen;
    }
}

} // namespace Meldung
