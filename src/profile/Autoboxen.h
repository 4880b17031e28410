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

// Each box shows its text from the start, as a name is read.
inline void setzen(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

template <typename Form> void zeigen(Form& ui, const Autoboxen& boxen)
{
    setzen(ui.Text4, boxen.jahr);
    setzen(ui.Text3, boxen.modell);
    setzen(ui.Text5, boxen.kurzerName);
    setzen(ui.Text1, boxen.texturen);
    setzen(ui.Text2, boxen.fahreigenschaften);
}

} // namespace Autoboxenform
