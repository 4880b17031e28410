#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the fuzz checks know of each kind: two templates, and what a save without any edit may
// change in a file of the kind, and nothing more. Each kind registers its rule from a file of
// this folder (`fuzz_<ext>.cpp`, `Register<Speicherregeln::Regel>::Anmeldung`).
namespace Speicherregeln {

struct Regel
{
    QString endung;
    // The name the file is opened under: a profile takes its player name from it.
    QString dateiname;
    // Template 0 or 1 (`Vorlagen`).
    QByteArray (*vorlage)(int nummer) = nullptr;
    // What the save changed that it must not have, or empty. `neuerName` is the file name the
    // window asked to be saved under (empty: where it was).
    QString (*pruefen)(const QByteArray& alt, const QByteArray& neu, const QString& dateiname,
                       const QString& neuerName) = nullptr;
};

// The rule of a kind; none for an unknown one.
const Regel* regel(const QString& endung);
// The extensions of the kinds with a rule, sorted.
QStringList endungen();

// The rule of a kind whose windows patch their fields in place: a save without an edit changes
// nothing.
QString nichtsGeaendert(const QByteArray& alt, const QByteArray& neu, const QString& dateiname,
                        const QString& neuerName);
// What the byte at i was and became.
QString geaendert(const QByteArray& alt, const QByteArray& neu, qint64 i);
int byte(const QByteArray& d, qint64 i);

} // namespace Speicherregeln
