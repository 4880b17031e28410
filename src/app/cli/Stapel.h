#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// One command run over many files: each file on its own, what it says kept together and put
// out once the file is done, so a message never lands halfway through another file's lines.
namespace Stapel {

// Does one file: writes what belongs on standard output to `aus` and its messages to `fehler`;
// false when the file was refused.
using Einzeln = std::function<bool(const QString& datei, QTextStream& aus, QTextStream& fehler)>;

struct Art
{
    // Each line a file says on standard error starts with its name and ": ": with several
    // files the reader must know which one it is about.
    bool vorsatz = false;
    // Standard error is a terminal: with more than a few files, a count of those done.
    bool terminal = false;
};

// Runs `einzeln` on each of `dateien` in turn. Returns the files it refused, in their order.
QStringList durchlaufen(const QStringList& dateien, QTextStream& aus, QTextStream& fehler, Art art,
                        const Einzeln& einzeln);

// The closing lines for the refused files, "refused: FILE" each, so the end of a long run
// says which to look at.
void abgelehnteNennen(const QStringList& abgelehnt, QTextStream& fehler);

} // namespace Stapel
