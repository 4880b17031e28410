#pragma once

#include <QByteArray>
#include <QString>

// What a save without any edit may change in a file of each kind, and nothing more.
namespace Speicherregeln {

struct Regel
{
    QString endung;
    // The name the file is opened under: a profile takes its player name from it.
    QString dateiname;
    // What the save changed that it must not have, or empty. `neuerName` is the file name the
    // window asked to be saved under (empty: where it was).
    QString (*pruefen)(const QByteArray& alt, const QByteArray& neu, const QString& dateiname,
                       const QString& neuerName) = nullptr;
};

// The rule of a kind; none for an unknown one.
const Regel* regel(const QString& endung);

} // namespace Speicherregeln
