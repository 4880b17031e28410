#pragma once

#include "profile/Autotexte.h"

#include <QLineEdit>

// The add and edit car dialogs name their five boxes alike: Text4 year, Text3 model, Text5
// short name, Text1 texture set, Text2 driving properties.
namespace Autoboxenform {

template <typename Form> Autoboxen lesen(const Form& ui)
{
    return {ui.Text4->text(), ui.Text3->text(), ui.Text5->text(), ui.Text1->text(),
            ui.Text2->text()};
}

template <typename Form> void zeigen(Form& ui, const Autoboxen& boxen)
{
    ui.Text4->setText(boxen.jahr);
    ui.Text3->setText(boxen.modell);
    ui.Text5->setText(boxen.kurzerName);
    ui.Text1->setText(boxen.texturen);
    ui.Text2->setText(boxen.fahreigenschaften);
}

} // namespace Autoboxenform
