/*
 * Serves its content to reads and discards what is written, moving one shared position until it
 * reaches the limit, where both directions fail.
 */
#include "Fehlgeraet.h"

#include <cstring>

Fehlgeraet::Fehlgeraet(const QByteArray& inhalt, qint64 grenze) : m_inhalt(inhalt), m_grenze(grenze)
{
}

qint64 Fehlgeraet::readData(char* daten, qint64 hoechstens)
{
    if (m_stelle >= m_grenze) {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    // The limit also cuts a read short: with ten bytes and a limit of 4, the first read gets at
    // most 4.
    const qint64 n = qMin(hoechstens, qMin<qint64>(m_grenze, m_inhalt.size()) - m_stelle);
    std::memcpy(daten, m_inhalt.constData() + m_stelle, size_t(n));
    m_stelle += n;
    return n;
}

qint64 Fehlgeraet::writeData(const char*, qint64 laenge)
{
    if (m_stelle >= m_grenze) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 n = qMin(laenge, m_grenze - m_stelle);
    m_stelle += n;
    return n;
}
