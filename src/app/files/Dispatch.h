#pragma once

#include "base/Auszug.h"

#include <QString>

#include <memory>
#include <vector>

class Editorfenster;
namespace Felder {
struct Beschreibung;
}

// One kind of file: the window that shows it, how that window behaves when it closes, and the
// window-less record of its fields.
struct Dateiart
{
    QString endung;
    QString fenster;     // objectName of the kind's window and the text of aktivesFenster
    QString filtertitel; // the caption of the kind's filter in the open dialog
    std::unique_ptr<Editorfenster> (*erzeugen)() = nullptr;
    bool speichertZuerst = false; // the window stores into the image before "Save Changes?"
    bool benenntUm = false;       // a store may give the file a new name
    Auszug (*auszug)() = nullptr; // the known fields of the image, for --dump; no widgets
    // The kind's fields with their words, for --help, the manual page and --schema.
    const Felder::Beschreibung& (*felder)() = nullptr;
};

namespace Dispatch {

// The kinds in the order Close closes their windows.
const std::vector<Dateiart>& tabelle();
const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung);

// The open dialog's filters, "Caption (*.ext)|*.ext" pairs joined by "|": first every kind's
// extension together, then each kind's on its own, in the order of the rows.
QString filterliste(const std::vector<Dateiart>& tabelle);
// The kinds' extensions as a sentence names them: ".trk, .rpl, .sav and .sim" with `und`
// being "and".
QString endungen(const std::vector<Dateiart>& tabelle, const QString& und);

} // namespace Dispatch
