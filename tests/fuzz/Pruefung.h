#pragma once

#include <QByteArrayView>
#include <QString>

struct Dateiart;
class Editorfenster;

// The properties every file must keep, whatever its bytes: checked by the fuzz targets on
// each input and by the tests on the corpus and on every past finding. Each gives what was
// violated, or an empty text.
namespace Pruefung {

// The window-less record (what --dump prints) does not depend on the image past the file's
// end, and reading changes no byte of the file.
QString lesen(const Dateiart& art, QByteArrayView datei);

// The kind's window, filled from the file and stored without an edit: the save changes only
// what the rules change, a second save gives the same bytes, neither the window nor the save
// depends on the image past the file's end, and the saved file opens again showing what the
// window showed before (or the first open refused the file). `fenster` is the kind's window,
// reused from input to input.
QString rundlauf(const Dateiart& art, Editorfenster& fenster, QByteArrayView datei);

} // namespace Pruefung
