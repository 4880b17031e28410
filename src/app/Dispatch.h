#pragma once

#include "base/Auszug.h"

#include <QString>

#include <vector>

// One kind of file: what reads it into its window, what writes the window back, and how it
// behaves when its window closes.
struct Dateiart
{
    QString endung;
    void (*einlesen)() = nullptr;
    // Copies the open window's fields into the image. False: the image must not be written;
    // a failure recorded then is reported by Save.
    bool (*speichern)() = nullptr;
    QString fenster;              // objectName of the editor window and the text of aktivesFenster
    bool speichertZuerst = false; // the writer runs before "Save Changes?"
    bool benenntUm = false;       // the writer may give the file a new path
    Auszug (*auszug)() = nullptr; // the known fields of the image, for --dump
};

namespace Dispatch {

// The kinds in the order Close closes their windows.
const std::vector<Dateiart>& tabelle();
const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung);

} // namespace Dispatch
