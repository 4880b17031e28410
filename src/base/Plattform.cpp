#include "base/Plattform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace Plattform {

QStringList argumente(int argc, char* argv[])
{
    QStringList liste;
#ifdef Q_OS_WIN
    // argv holds the ANSI code page's bytes, which lose every letter of a file name outside it;
    // the command line itself is UTF-16.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int anzahl = 0;
    if (LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
        for (int i = 0; i < anzahl; ++i)
            liste.append(QString::fromWCharArray(breit[i]));
        LocalFree(breit);
    }
#else
    for (int i = 0; i < argc; ++i)
        liste.append(QString::fromLocal8Bit(argv[i]));
#endif
    return liste;
}

QString programmname(const QString& argument0)
{
    QString name = QFileInfo(argument0).fileName();
#ifdef Q_OS_WIN
    // cmd and PowerShell take the name without it, as the usage shows it; the console
    // companion passes its own name on.
    for (const QLatin1String endung : {QLatin1String(".exe"), QLatin1String(".com")})
        if (name.endsWith(endung, Qt::CaseInsensitive)) name.chop(endung.size());
#endif
    return name;
}

#ifdef Q_OS_WIN
// A GUI-subsystem program gets no console of its own, so the options would print nowhere when
// started from cmd or PowerShell. They write to the console they were started from; an output
// the caller redirected to a file or pipe, or the console companion's handles, already have
// their handle and stay where they are.
// Both carry the bytes the Linux build writes (UTF-8, "\n"), not the C library's "\r\n", so a
// --dump reads the same wherever it was made.
void konsoleAnhaengen()
{
    const bool konsole = AttachConsole(ATTACH_PARENT_PROCESS);
    const auto einrichten = [konsole](DWORD nummer, std::FILE* strom) {
        const HANDLE griff = GetStdHandle(nummer);
        const bool umgeleitet = griff != nullptr && griff != INVALID_HANDLE_VALUE &&
                                GetFileType(griff) != FILE_TYPE_UNKNOWN;
        if (!umgeleitet && konsole && std::freopen("CONOUT$", "w", strom))
            SetStdHandle(nummer, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(strom))));
        if (_fileno(strom) >= 0) _setmode(_fileno(strom), _O_BINARY);
    };
    einrichten(STD_OUTPUT_HANDLE, stdout);
    einrichten(STD_ERROR_HANDLE, stderr);
}
#else
void konsoleAnhaengen() {}
#endif

#ifdef Q_OS_WIN
namespace {

HANDLE griff(int strom)
{
    return GetStdHandle(strom == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

QString systemfehler(DWORD nummer)
{
    wchar_t* text = nullptr;
    const DWORD laenge = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, nummer, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString grund = laenge
                        ? QString::fromWCharArray(text, laenge).trimmed()
                        : QCoreApplication::translate("Plattform", "system error %1").arg(nummer);
    LocalFree(text);
    return grund;
}

} // namespace

bool istKonsole(int strom)
{
    DWORD modus = 0;
    return GetConsoleMode(griff(strom), &modus) != 0;
}

Ergebnis<> schreiben(int strom, QByteArrayView bytes)
{
    // A program of the window's subsystem started without a console or a redirection (from a
    // scheduled task, say) has no such stream at all: what it would print goes nowhere, as the
    // caller chose, and that is no failure.
    const HANDLE ziel = griff(strom);
    if (ziel == nullptr || ziel == INVALID_HANDLE_VALUE) return {};
    while (!bytes.isEmpty()) {
        DWORD geschrieben = 0;
        const DWORD stueck = DWORD(std::min<qsizetype>(bytes.size(), 1 << 20));
        if (!WriteFile(ziel, bytes.data(), stueck, &geschrieben, nullptr))
            return Fehlschlag(systemfehler(GetLastError()));
        if (geschrieben == 0)
            return Fehlschlag(QCoreApplication::translate("Plattform", "nothing could be written"));
        bytes = bytes.sliced(geschrieben);
    }
    return {};
}

Ergebnis<> konsoleSchreiben(int strom, QStringView text)
{
    const HANDLE ziel = griff(strom);
    while (!text.isEmpty()) {
        // Small pieces, as older consoles refuse large ones, never cut inside a pair of
        // surrogates, which the console would show as two wrong characters.
        qsizetype stueck = std::min<qsizetype>(text.size(), 8192);
        if (stueck < text.size() && text[stueck - 1].isHighSurrogate()) --stueck;
        DWORD geschrieben = 0;
        if (!WriteConsoleW(ziel, text.data(), DWORD(stueck), &geschrieben, nullptr))
            return Fehlschlag(systemfehler(GetLastError()));
        if (geschrieben == 0)
            return Fehlschlag(QCoreApplication::translate("Plattform", "nothing could be written"));
        text = text.sliced(geschrieben);
    }
    return {};
}
#else
bool istKonsole(int strom)
{
    Q_UNUSED(strom);
    return false;
}

Ergebnis<> schreiben(int strom, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t geschrieben = ::write(strom, bytes.data(), size_t(bytes.size()));
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben < 0) return Fehlschlag(QString::fromLocal8Bit(std::strerror(errno)));
        if (geschrieben == 0)
            return Fehlschlag(QCoreApplication::translate("Plattform", "nothing could be written"));
        bytes = bytes.sliced(geschrieben);
    }
    return {};
}

Ergebnis<> konsoleSchreiben(int strom, QStringView text)
{
    return schreiben(strom, text.toUtf8());
}
#endif
bool platzhalterSelbst()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool terminal(std::FILE* strom)
{
#ifdef Q_OS_WIN
    // The NUL device passes for a terminal with the C library's test; only a console has a
    // console mode.
    DWORD modus = 0;
    const int nummer = _fileno(strom);
    return nummer >= 0 &&
           GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(nummer)), &modus) != 0;
#else
    const int nummer = fileno(strom);
    return nummer >= 0 && isatty(nummer) == 1;
#endif
}

void ohneAnzeige()
{
    // Windows always has a desktop for a hidden window, and its offscreen platform hung under
    // Wine; elsewhere only this process is told to do without a display.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

void schriftenEinrichten()
{
#ifdef Q_OS_WIN
    // Windows has no Liberation Sans; Arial has the same widths, so every caption fits the same.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"));
#endif
}

std::optional<QFont> desktopschrift()
{
    const QFont schrift = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
#ifdef Q_OS_WIN
    // Every Windows gives its 9-point message font; only a larger text size is the player's.
    if (schrift.pointSizeF() <= 9) return std::nullopt;
#else
    // Qt's own stand-in where no desktop theme names a font: nobody chose it.
    if (schrift.family() == QLatin1String("Sans Serif") && schrift.pointSizeF() == 9)
        return std::nullopt;
#endif
    return schrift;
}

qsizetype letzterTrenner(const QString& pfad)
{
    qsizetype trenner = pfad.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    // Windows separates by either; a path from its command line has backslashes.
    trenner = std::max(trenner, pfad.lastIndexOf(QLatin1Char('\\')));
#endif
    return trenner;
}

bool namePasst(const QString& name, int zusatz)
{
#ifdef Q_OS_WIN
    return name.size() + zusatz <= 255;
#else
    return QFile::encodeName(name).size() + zusatz <= 255;
#endif
}

QString trennzeichenKlasse()
{
#ifdef Q_OS_WIN
    return QStringLiteral("/\\\\");
#else
    return QStringLiteral("/");
#endif
}

Ergebnis<> ordnerSichern(const QString& ordner)
{
#ifdef Q_OS_WIN
    // A folder's own handle, flushed, puts its entries on the disk as a rename written through
    // would: QSaveFile's rename, which this program does not make itself, is not written through.
    const HANDLE griff = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(ordner).utf16()),
        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (griff == INVALID_HANDLE_VALUE) return Fehlschlag(qt_error_string(int(GetLastError())));
    const bool gesichert = FlushFileBuffers(griff);
    const DWORD fehler = GetLastError();
    CloseHandle(griff);
    if (!gesichert) return Fehlschlag(qt_error_string(int(fehler)));
#else
    const int griff =
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (griff < 0) return Fehlschlag(QString::fromLocal8Bit(std::strerror(errno)));
    const bool gesichert = ::fsync(griff) == 0;
    const int fehler = errno;
    ::close(griff);
    if (!gesichert) return Fehlschlag(QString::fromLocal8Bit(std::strerror(fehler)));
#endif
    return {};
}

namespace {

#ifdef Q_OS_WIN
QByteArray abdruckVon(HANDLE griff)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(griff, &info)) return {};
    QByteArray abdruck;
    for (const DWORD teil :
         {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, info.nFileSizeHigh,
          info.nFileSizeLow, info.ftLastWriteTime.dwHighDateTime,
          info.ftLastWriteTime.dwLowDateTime})
        abdruck.append(reinterpret_cast<const char*>(&teil), sizeof teil);
    return abdruck;
}
#else
QByteArray abdruckVon(const struct stat& status)
{
    QByteArray abdruck;
    for (const qint64 teil : {qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                              qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)})
        abdruck.append(reinterpret_cast<const char*>(&teil), sizeof teil);
    return abdruck;
}
#endif

} // namespace

bool aufPlatte(int handle)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(handle)));
#else
    return ::fdatasync(handle) == 0;
#endif
}

Ergebnis<> ersetzen(const QString& von, const QString& nach)
{
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(von).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(nach).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Fehlschlag(qt_error_string(int(GetLastError())));
    return {};
#else
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0)
        return Fehlschlag(QString::fromLocal8Bit(std::strerror(errno)));
    // The rename is done: a folder that cannot be synced makes it no less so.
    ordnerSichern(QFileInfo(nach).absolutePath());
    return {};
#endif
}

QByteArray abdruck(const QString& pfad)
{
#ifdef Q_OS_WIN
    const HANDLE griff =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pfad).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (griff == INVALID_HANDLE_VALUE) return {};
    const QByteArray ergebnis = abdruckVon(griff);
    CloseHandle(griff);
    return ergebnis;
#else
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(pfad).constData(), &status) != 0) return {};
    return abdruckVon(status);
#endif
}

QByteArray abdruck(int handle)
{
#ifdef Q_OS_WIN
    return abdruckVon(reinterpret_cast<HANDLE>(_get_osfhandle(handle)));
#else
    struct stat status
    {
    };
    if (::fstat(handle, &status) != 0) return {};
    return abdruckVon(status);
#endif
}

bool gleichePfade(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    // The file system there takes a name in any letter case: two spellings are one file.
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void laufAnkuendigen()
{
#ifdef Q_OS_WIN
    // Never closed: the system removes it with the process, however that ends.
    CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(LaufName));
#endif
}

bool vonAnderemGehalten(const QString& pfad)
{
#ifdef Q_OS_WIN
    // Replacing or removing a file needs the right to delete it, which a program that opened
    // it without sharing that right withholds from everyone; asking for it with every sharing
    // of our own tells such a holder from a file we may not write for other reasons.
    const auto geteilt = [&pfad](DWORD zugriff, DWORD freigabe) {
        const HANDLE griff =
            CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pfad).utf16()),
                        zugriff, freigabe, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (griff != INVALID_HANDLE_VALUE) {
            CloseHandle(griff);
            return true;
        }
        const DWORD grund = GetLastError();
        return grund != ERROR_SHARING_VIOLATION && grund != ERROR_LOCK_VIOLATION;
    };
    // Even a holder that shares everything keeps the file from being replaced while it has it
    // open; only an open that shares nothing finds such a holder. The editor itself holds none
    // of its files open between one read or write and the next.
    return !geteilt(DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) ||
           !geteilt(GENERIC_READ, 0);
#else
    Q_UNUSED(pfad);
    return false;
#endif
}

} // namespace Plattform
