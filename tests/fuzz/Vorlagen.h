#pragma once

#include <QByteArray>
#include <QString>

// Two files of each kind whose every field the window shows differs from the other's and from
// what a new window shows. Each input is opened after one of them: whatever a window keeps of
// the file it showed before is then the same on every run, so a finding replays from its input
// alone, and opened after the one and after the other it must show the same. Each kind's come
// from its rule (`Speicherregeln::Regel::vorlage`).
namespace Vorlagen {

// `nummer` 0 or 1; empty for a kind without a rule.
QByteArray vorlage(const QString& endung, int nummer);

// Printable bytes that differ from place to place: every text field full, every number set.
QByteArray muster(qsizetype laenge, int nummer);

} // namespace Vorlagen
