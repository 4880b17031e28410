/*
 * Passes writes to a real file while m_rest counts down; at 0 one write fails, and -1 then marks
 * unrestricted writing.
 */
#include "Fehldatei.h"

Fehldatei::Fehldatei(const QString& pfad, qint64 grenze) : QFile(pfad), m_rest(grenze) {}

qint64 Fehldatei::writeData(const char* daten, qint64 laenge)
{
    if (m_rest < 0) return QFile::writeData(daten, laenge);
    if (m_rest == 0) {
        m_rest = -1;
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 n = QFile::writeData(daten, qMin(laenge, m_rest));
    if (n > 0) m_rest -= n;
    return n;
}
