#include "base/Standardausgabe.h"

#include "base/Plattform.h"

#include <QCoreApplication>

#include <algorithm>

Standardausgabe::Standardausgabe(Strom strom)
    : m_strom(strom), m_konsole(Plattform::istKonsole(int(strom)))
{
    // Every line reaches its stream when written: a script reading a pipe gets them in order
    // with the other stream's, and a failure is seen at the write that had it.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 Standardausgabe::readData(char* daten, qint64 hoechstens)
{
    Q_UNUSED(daten);
    Q_UNUSED(hoechstens);
    return -1;
}

qint64 Standardausgabe::writeData(const char* daten, qint64 laenge)
{
    // After a failure nothing more goes out, so no later line pretends the earlier ones came.
    if (m_ausfall) return -1;
    const QByteArrayView bytes(daten, laenge);
    const Ergebnis<> geschrieben =
        m_konsole ? Plattform::konsoleSchreiben(int(m_strom), QString(m_zeichen(bytes)))
                  : Plattform::schreiben(int(m_strom), bytes);
    if (!geschrieben) {
        m_ausfall = geschrieben.error();
        setErrorString(geschrieben.error());
        return -1;
    }
    return laenge;
}

Laufausgabe::Laufausgabe()
    : m_ausfallworte(
          QCoreApplication::translate("Laufausgabe", "standard output cannot be written: %1")),
      m_aus(&m_ausGeraet), m_fehler(&m_fehlerGeraet)
{
    m_aus.setEncoding(QStringConverter::Utf8);
    m_fehler.setEncoding(QStringConverter::Utf8);
}

int Laufausgabe::ende(int code, int ausfallcode)
{
    m_aus.flush();
    m_fehler.flush();
    if (const auto& ausfall = m_ausGeraet.ausfall()) {
        m_fehler << "brevanto-editor: " << m_ausfallworte.arg(*ausfall) << '\n';
        m_fehler.flush();
        return std::max(code, ausfallcode);
    }
    // A lost message leaves the status as it is: --apply may have saved, and its 1 would say
    // that nothing was written.
    return code;
}
