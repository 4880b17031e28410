#pragma once

#include <QByteArrayView>
#include <QString>

struct Dateiart;
class Editorfenster;

// What the fuzz targets and the replay of their findings set up once per process.
namespace Fuzzumgebung {

// The program's resources (the catalogue a profile window lists) and an empty folder that
// files are opened from, so a profile's new name never meets another file.
void einrichten();
// A message box would wait for a user nobody is: one that opens is reported and ends the run.
void dialogeVerbieten();

// A property an input violated. With BREVANTO_FUZZ_FUNDE naming a folder, the input is kept
// there once per kind of violation (its first line up to the texts it quotes, without numbers) with
// the text beside it, and fuzzing goes on, so the findings known from earlier runs do not stop a
// run; otherwise the run ends here and libFuzzer keeps the input.
void verstossMelden(const QString& verstoss, QByteArrayView eingabe);

// The dispatch row of a kind; ends the run for a kind that has none.
const Dateiart& art(const QString& endung);
// The kind's window, made on first use and reused for every input after.
Editorfenster& fenster(const Dateiart& art);

} // namespace Fuzzumgebung
