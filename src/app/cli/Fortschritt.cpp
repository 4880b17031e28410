#include "app/cli/Fortschritt.h"

#include <QCoreApplication>
#include <QTextStream>

Fortschritt::Fortschritt(qsizetype gesamt, QTextStream& fehler, bool terminal)
    : m_fehler(fehler), m_gesamt(gesamt), m_sichtbar(terminal && gesamt > Wenige)
{
}

Fortschritt::~Fortschritt()
{
    beiseite();
}

void Fortschritt::beiseite()
{
    if (m_breite == 0) return;
    // Blanks over the count rather than an escape sequence: every console understands them.
    m_fehler << '\r' << QString(m_breite, u' ') << '\r';
    m_fehler.flush();
    m_breite = 0;
}

void Fortschritt::weiter()
{
    ++m_fertig;
    if (!m_sichtbar) return;
    const QString zaehler =
        QCoreApplication::translate("Fortschritt", "%1/%2 files").arg(m_fertig).arg(m_gesamt);
    // The count only grows, so it covers the one before it.
    m_fehler << '\r' << zaehler;
    m_fehler.flush();
    m_breite = zaehler.size();
}
