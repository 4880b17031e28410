#pragma once

#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QTextStream>

#include <optional>

// Standard output or error of a window-less run as a device under a QTextStream. Bytes go out
// as they are (UTF-8) to a file or pipe, and as wide characters to a console on Windows, which
// would read UTF-8 in its OEM code page. A write that fails is remembered, so a run on a full
// disk is not told it succeeded.
class Standardausgabe final : public QIODevice
{
public:
    enum class Strom { Aus = 1, Fehler = 2 };

    explicit Standardausgabe(Strom strom);

    // Why a write failed, the first time one did; none while every byte got out.
    const std::optional<QString>& ausfall() const { return m_ausfall; }

protected:
    qint64 readData(char* daten, qint64 hoechstens) override;
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    Strom m_strom;
    bool m_konsole;
    // A console takes characters: a UTF-8 sequence the stream split waits for its rest.
    QStringDecoder m_zeichen{QStringConverter::Utf8};
    std::optional<QString> m_ausfall;
};

// Both streams of a window-less run, in UTF-8, and how the run ends.
class Laufausgabe
{
public:
    // Made while the language the run speaks is in force.
    Laufausgabe();
    Laufausgabe(const Laufausgabe&) = delete;
    Laufausgabe& operator=(const Laufausgabe&) = delete;

    QTextStream& aus() { return m_aus; }
    QTextStream& fehler() { return m_fehler; }

    // The run's exit status once both streams are flushed: `code`, or at least `ausfallcode`
    // when standard output lost what was written to it, which standard error then says.
    int ende(int code, int ausfallcode = 1);

private:
    // Taken when the streams are made, in the language then in force: the run may end under
    // no application object, which translations need.
    QString m_ausfallworte;
    Standardausgabe m_ausGeraet{Standardausgabe::Strom::Aus};
    Standardausgabe m_fehlerGeraet{Standardausgabe::Strom::Fehler};
    QTextStream m_aus;
    QTextStream m_fehler;
};
