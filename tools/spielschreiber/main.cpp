// Writes a file the ways a game writes its files while the editor has them open, as a second
// process: for the tests of the notice and for the measuring script.
//
//   brevanto-spielschreiber MODE SOURCE TARGET [PAUSE_MS]
//
// MODE: "replace" (a new file renamed over the old one), "rewrite" (truncated and written
// again in place), "pieces" (in place, in three pieces with PAUSE_MS between them), "held" (as
// "pieces", but on Windows the file is held open without sharing from the first piece until
// PAUSE_MS after the last). Prints the time of the last write, in milliseconds since the epoch,
// once the file is closed.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

bool ersetzen(const QString& ziel, const QByteArray& bytes)
{
    const QString neu = ziel + QStringLiteral(".new");
    QFile datei(neu);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) return false;
    datei.close();
    std::error_code fehler;
    std::filesystem::rename(neu.toStdWString(), ziel.toStdWString(), fehler);
    return !fehler;
}

bool stueckweise(const QString& ziel, const QByteArray& bytes, int pause)
{
    QFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qsizetype drittel = bytes.size() / 3;
    const qsizetype grenzen[] = {0, drittel, 2 * drittel, bytes.size()};
    for (int i = 0; i < 3; ++i) {
        const QByteArray stueck = bytes.mid(grenzen[i], grenzen[i + 1] - grenzen[i]);
        if (datei.write(stueck) != stueck.size() || !datei.flush()) return false;
        if (i < 2) QThread::msleep(pause);
    }
    return true;
}

#ifdef Q_OS_WIN
// Held as a game holds a file it writes: nobody else may read it meanwhile.
bool gehalten(const QString& ziel, const QByteArray& bytes, int pause)
{
    HANDLE griff = CreateFileW(reinterpret_cast<const wchar_t*>(ziel.utf16()), GENERIC_WRITE, 0,
                               nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE) return false;
    const qsizetype drittel = bytes.size() / 3;
    const qsizetype grenzen[] = {0, drittel, 2 * drittel, bytes.size()};
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
        DWORD geschrieben = 0;
        const DWORD laenge = DWORD(grenzen[i + 1] - grenzen[i]);
        ok = WriteFile(griff, bytes.constData() + grenzen[i], laenge, &geschrieben, nullptr) &&
             geschrieben == laenge;
        FlushFileBuffers(griff);
        QThread::msleep(pause);
    }
    CloseHandle(griff);
    return ok;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() < 4) {
        std::fputs("usage: brevanto-spielschreiber replace|rewrite|pieces|held SOURCE TARGET "
                   "[PAUSE_MS]\n",
                   stderr);
        return 2;
    }
    const QString art = argumente.at(1);
    const QByteArray bytes = lesen(argumente.at(2));
    const QString ziel = argumente.at(3);
    const int pause = argumente.size() > 4 ? argumente.at(4).toInt() : 100;
    bool ok = false;
    if (art == u"replace")
        ok = ersetzen(ziel, bytes);
    else if (art == u"rewrite")
        ok = stueckweise(ziel, bytes, 0);
    else if (art == u"pieces")
        ok = stueckweise(ziel, bytes, pause);
    else if (art == u"held")
#ifdef Q_OS_WIN
        ok = gehalten(ziel, bytes, pause);
#else
        ok = stueckweise(ziel, bytes, pause);
#endif
    if (!ok) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(ziel));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    return 0;
}
