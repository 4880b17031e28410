#include "base/Meldung.h"

namespace Meldung {
namespace {

Testantwort g_testantwort;

QMessageBox::StandardButton ausfuehren(QMessageBox& box)
{
    if (g_testantwort) {
        const QMessageBox::StandardButton knopf =
            g_testantwort({box.windowTitle(), box.text(), box.standardButtons()});
        if (knopf != QMessageBox::NoButton) return knopf;
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void zeigen(QWidget* besitzer, const QString& text, const QString& titel)
{
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, besitzer);
    ausfuehren(box);
}

Antwort frage(QWidget* besitzer, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, besitzer);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (ausfuehren(box)) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return Antwort::Abbrechen;
    }
}

bool jaNein(QWidget* besitzer, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Yes | QMessageBox::No,
                    besitzer);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return ausfuehren(box) == QMessageBox::Yes;
}

void testantwortSetzen(Testantwort antwort)
{
    g_testantwort = std::move(antwort);
}

} // namespace Meldung
