#pragma once

#include "app/files/Dispatch.h"
#include "base/Editorfenster.h"

class QLineEdit;

// A kind that exists only in the tests, as a fifth kind would be added: one dispatch row, one
// small window and the description of its fields. ".tst" files open a window "Testfenster"
// whose one box shows the first four bytes; storing puts the box back there. `--dump` shows
// them as "text", with the file's "length", which no control changes.
class Testfenster : public Editorfenster
{
    Q_OBJECT

public:
    Testfenster();

    Ergebnis<> fuellen() override;
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override { return {3000, 1500}; }

    QLineEdit* box;
};

namespace Testart {

Dateiart zeile(bool speichertZuerst = true);
// The box of the open test window, or none.
QLineEdit* box();
extern int schreiberAufrufe;
// When true, storing refuses the save with a message.
extern bool schreiberVerweigert;

} // namespace Testart
