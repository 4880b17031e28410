/*
 * Starts the built editor as a child process in a home folder of its own and collects its exit
 * code and output. `starten` is `beginnen`, the input and `abwarten` in a row; a test that wants
 * several runs at once calls the two halves itself.
 */
#include "Programmlauf.h"

#include "Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Programmlauf Programmlauf::starten(const QTemporaryDir& heim, const QStringList& argumente,
                                   const QByteArray& eingabe, const QStringList& umgebung,
                                   const Vorbereitung& vorbereiten)
{
    const std::unique_ptr<QProcess> programm = beginnen(heim, argumente, {}, umgebung, vorbereiten);
    if (!eingabe.isEmpty()) programm->write(eingabe);
    // The channel closes once the queued input is written. A program that reads to the end of its
    // input would wait for ever without this.
    programm->closeWriteChannel();
    return abwarten(*programm);
}

std::unique_ptr<QProcess> Programmlauf::beginnen(const QTemporaryDir& heim,
                                                 const QStringList& argumente,
                                                 const QString& fehlerziel,
                                                 const QStringList& zusatz,
                                                 const Vorbereitung& vorbereiten)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Removed before `zusatz` is applied, so a caller can still set one of them.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QLatin1String(name));
    umgebung.insert(QStringLiteral("HOME"), heim.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral("config")));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.filePath(QStringLiteral("data")));
    // Qt complains on standard error without a runtime folder; heim is the user's alone.
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.path());
    umgebung.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Split at the first equals sign only: "A=b=c" sets A to "b=c". A later entry for the same
    // name wins.
    for (const QString& eintrag : zusatz)
        umgebung.insert(eintrag.section(u'=', 0, 0), eintrag.section(u'=', 1));
    auto programm = std::make_unique<QProcess>();
    programm->setProcessEnvironment(umgebung);
    if (!fehlerziel.isEmpty()) programm->setStandardErrorFile(fehlerziel, QIODevice::Append);
    // Last before the start, so it can override the environment and the error file set above.
    if (vorbereiten) vorbereiten(*programm);
    programm->start(QStringLiteral(BREVANTO_EDITOR), argumente);
    return programm;
}

Programmlauf Programmlauf::abwarten(QProcess& programm)
{
    Programmlauf lauf;
    // After two minutes or a crash the result keeps code -1 and empty texts, so a comparison with
    // any expected exit code fails.
    if (!programm.waitForFinished(120000) || programm.exitStatus() != QProcess::NormalExit)
        return lauf;
    lauf.code = programm.exitCode();
    lauf.aus = QString::fromUtf8(programm.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(programm.readAllStandardError());
    return lauf;
}

QString Programmlauf::sicherungsordner(const QTemporaryDir& heim)
{
#ifdef Q_OS_WIN
    Q_UNUSED(heim);
    // As the program names it: with forward slashes, as Qt gives its paths.
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) +
           QStringLiteral("/Brevanto-Editor/Brevanto-Editor/backups");
#else
    return heim.filePath(QStringLiteral("data/Brevanto-Editor/Brevanto-Editor/backups"));
#endif
}

void Programmlauf::schreiben(const QString& pfad, const QByteArray& inhalt)
{
    // The file is closed when the function returns, so a run started afterwards finds all the
    // bytes on disk.
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

QByteArray Programmlauf::beispiel(const QString& name)
{
    return Testumgebung::dateiLesen(QStringLiteral(BREVANTO_SAMPLES "/") + name);
}
