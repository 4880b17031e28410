#pragma once

#include <QString>

class QTextStream;

// How many of a run's files are done, on one line of standard error that is written over and
// cleared at the end: "37/500 files". Only a person at a terminal wants it; a log or a pipe
// would keep every count.
class Fortschritt
{
public:
    // A run of this many files or fewer ends before anyone would wait for a count.
    static constexpr qsizetype Wenige = 5;

    // Shown when `gesamt` is more than a few and `terminal` says standard error is one.
    Fortschritt(qsizetype gesamt, QTextStream& fehler, bool terminal);
    ~Fortschritt();
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    bool sichtbar() const { return m_sichtbar; }
    // Takes the count off its line, before anything else is written to the terminal.
    void beiseite();
    // One more file done: the count again.
    void weiter();

private:
    QTextStream& m_fehler;
    qsizetype m_gesamt;
    qsizetype m_fertig = 0;
    bool m_sichtbar;
    qsizetype m_breite = 0; // of the count on the line now, 0 when none is
};
