#pragma once

#include "app/files/Dispatch.h"
#include "base/Ergebnis.h"
#include "base/Vergleich.h"

#include <QString>

class QTextStream;

// `brevanto-editor --diff FILE1 FILE2`: the fields that differ between two files of one kind,
// without a window; given two folders, between the files named alike in them. Exit status as
// diff and cmp give it.
namespace Vergleichslauf {

constexpr int Gleich = 0;
constexpr int Verschieden = 1;
constexpr int Fehler = 2;

// A file read as `--dump` reads it, for comparing; the message that refuses it otherwise.
// `imBild`: its bytes stay in the image (`Vergleich::aufnehmen`).
Ergebnis<Vergleich::Stand> lesen(const QString& pfad,
                                 const std::vector<Dateiart>& tabelle = Dispatch::tabelle(),
                                 bool imBild = false);

// Prints the lines, or with `json` the JSON array, to `aus` and a refusal to `fehler`; returns
// the exit code. Two folders: the files of the kinds of `tabelle` in either, by name; one only
// in `von` is removed, one only in `nach` added, each other one that differs is named before
// its lines (with `json` as "file" in each entry); one that cannot be read is said and the
// others are still compared. `terminal`: standard error is one, for the count of files done.
int ausgeben(const QString& von, const QString& nach, bool json, QTextStream& aus,
             QTextStream& fehler, bool terminal = false,
             const std::vector<Dateiart>& tabelle = Dispatch::tabelle());

} // namespace Vergleichslauf
