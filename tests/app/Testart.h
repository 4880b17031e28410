#pragma once

#include "app/Dispatch.h"

#include <QPointer>

class QLineEdit;

// A kind that exists only in the tests: ".tst" files open a window "Testfenster" whose one box
// shows the first four bytes; its writer stores the box back there.
namespace Testart {

Dateiart zeile(bool speichertZuerst = true);
// The box of the open test window, or none.
QLineEdit* box();
extern int schreiberAufrufe;
// The kind's writer, as Save calls it.
bool speichern();
// When true, the writer refuses the save with a recorded failure.
extern bool schreiberVerweigert;

} // namespace Testart
