#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QByteArray;
class QProcess;
class QTemporaryDir;

// One run of the built program, as on a machine without any display.
struct Programmlauf
{
    int code = -1; // -1 when it did not end normally in time
    QString aus;
    QString fehler;

    // What a test changes in the run before it starts: its environment, where its output goes.
    using Vorbereitung = std::function<void(QProcess&)>;

    // Settings, data and runtime folder live in `heim`, so no run sees the user's. `eingabe`
    // is its standard input, which is closed after it. It speaks English, whatever the
    // desktop's language, unless `umgebung` ("NAME=value", set last) says otherwise.
    static Programmlauf starten(const QTemporaryDir& heim, const QStringList& argumente,
                                const QByteArray& eingabe = {}, const QStringList& umgebung = {},
                                const Vorbereitung& vorbereiten = {});
    // The same, left running beside others; `abwarten` waits for its end. `fehlerziel`: the
    // file (or terminal) its standard error goes to instead of `fehler`.
    static std::unique_ptr<QProcess> beginnen(const QTemporaryDir& heim,
                                              const QStringList& argumente,
                                              const QString& fehlerziel = {},
                                              const QStringList& umgebung = {},
                                              const Vorbereitung& vorbereiten = {});
    static Programmlauf abwarten(QProcess& programm);
    // Where such a run keeps its backups. Windows finds the user's AppData without asking the
    // environment, so there it is the one of the user running the tests (under Wine: the
    // build's own Wine folder).
    static QString sicherungsordner(const QTemporaryDir& heim);

    // The fixtures the runs work on: a file written whole, a sample's bytes.
    static void schreiben(const QString& pfad, const QByteArray& inhalt);
    static QByteArray beispiel(const QString& name);
};
