#include "base/Plattformsperre.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Plattform {

namespace {

// The byte that is locked: far past the end of any file this editor reads, so that on Windows,
// where a lock keeps others from the bytes it covers, a locked copy can still be read.
constexpr qint64 Stelle = qint64(1) << 62;

#ifndef Q_OS_WIN
QString systemgrund(int fehler)
{
    return QString::fromLocal8Bit(std::strerror(fehler));
}

void nichts(int) {}

// The signal that ends a wait in the kernel when its time is up: a real-time signal no one
// else handles, with a handler that does nothing and no restart, so the waiting call returns.
int wecksignal()
{
    static int signal = 0;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        for (int s = SIGRTMIN + 2; s <= SIGRTMAX; ++s) {
            struct sigaction alt
            {
            };
            if (::sigaction(s, nullptr, &alt) != 0 || alt.sa_handler != SIG_DFL) continue;
            struct sigaction neu
            {
            };
            neu.sa_handler = nichts;
            sigemptyset(&neu.sa_mask);
            if (::sigaction(s, &neu, nullptr) == 0) {
                signal = s;
                return;
            }
        }
    });
    return signal;
}

struct flock sperrbereich(Sperre::Art art)
{
    struct flock bereich
    {
    };
    bereich.l_type = art == Sperre::Art::Exklusiv ? F_WRLCK : F_RDLCK;
    bereich.l_whence = SEEK_SET;
    bereich.l_start = Stelle;
    bereich.l_len = 1;
    return bereich;
}

// Waits in the kernel, so the lock is ours the moment its holder lets go; a timer of this
// thread interrupts the wait when the time is up (and again every few milliseconds, should its
// first signal come before the wait began).
Ergebnis<bool> warten(int griff, struct flock bereich, int wartezeit)
{
    const int signal = wecksignal();
    if (signal == 0)
        return Fehlschlag(
            QCoreApplication::translate("Plattformsperre", "no signal is free to time the wait"));
    sigevent ereignis{};
    ereignis.sigev_notify = SIGEV_THREAD_ID;
    ereignis.sigev_signo = signal;
    ereignis._sigev_un._tid = ::gettid();
    timer_t uhr{};
    if (::timer_create(CLOCK_MONOTONIC, &ereignis, &uhr) != 0)
        return Fehlschlag(systemgrund(errno));
    itimerspec ablauf{};
    ablauf.it_value.tv_sec = wartezeit / 1000;
    ablauf.it_value.tv_nsec = long(wartezeit % 1000) * 1000000L + 1;
    ablauf.it_interval.tv_nsec = 5 * 1000000L;
    const QDeadlineTimer frist(wartezeit);
    ::timer_settime(uhr, 0, &ablauf, nullptr);
    Ergebnis<bool> ergebnis = false;
    while (true) {
        if (::fcntl(griff, F_OFD_SETLKW, &bereich) == 0) {
            ergebnis = true;
            break;
        }
        if (errno != EINTR) {
            ergebnis = Fehlschlag(systemgrund(errno));
            break;
        }
        if (frist.hasExpired()) break;
    }
    ::timer_delete(uhr);
    return ergebnis;
}
#endif

} // namespace

Sperre::~Sperre()
{
    freigeben();
}

Sperre::Sperre(Sperre&& andere) noexcept
    : m_griff(std::exchange(andere.m_griff, -1)),
      m_gehalten(std::exchange(andere.m_gehalten, false))
{
}

Sperre& Sperre::operator=(Sperre&& andere) noexcept
{
    if (this != &andere) {
        freigeben();
        m_griff = std::exchange(andere.m_griff, -1);
        m_gehalten = std::exchange(andere.m_gehalten, false);
    }
    return *this;
}

void Sperre::freigeben()
{
    if (m_griff == -1) return;
        // Closing the file lets go of its lock; the file itself stays for the next one.
#ifdef Q_OS_WIN
    CloseHandle(reinterpret_cast<HANDLE>(m_griff));
#else
    ::close(int(m_griff));
#endif
    m_griff = -1;
    m_gehalten = false;
}

#ifdef Q_OS_WIN
Ergebnis<Sperre> Sperre::nehmen(const QString& pfad, int wartezeit, Art art, bool anlegen)
{
    const HANDLE griff = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pfad).utf16()),
        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, anlegen ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE) {
        const DWORD fehler = GetLastError();
        if (fehler == ERROR_ACCESS_DENIED && QFileInfo(pfad).isDir())
            return Fehlschlag(QCoreApplication::translate("Plattformsperre", "it is a folder"));
        return Fehlschlag(qt_error_string(int(fehler)));
    }
    Sperre sperre;
    sperre.m_griff = reinterpret_cast<std::intptr_t>(griff);
    // Wine's LockFileEx cannot wait with a time limit (an overlapped wait is never woken there),
    // so the wait tries again every millisecond or two; the lock is the system's all the same,
    // and freed with its process.
    const DWORD art_ =
        (art == Art::Exklusiv ? LOCKFILE_EXCLUSIVE_LOCK : 0) | LOCKFILE_FAIL_IMMEDIATELY;
    const QDeadlineTimer frist(wartezeit);
    while (true) {
        OVERLAPPED stelle{};
        stelle.Offset = DWORD(Stelle & 0xffffffff);
        stelle.OffsetHigh = DWORD(Stelle >> 32);
        if (LockFileEx(griff, art_, 0, 1, 0, &stelle)) {
            sperre.m_gehalten = true;
            return sperre;
        }
        const DWORD fehler = GetLastError();
        if (fehler != ERROR_LOCK_VIOLATION && fehler != ERROR_IO_PENDING)
            return Fehlschlag(qt_error_string(int(fehler)));
        if (frist.hasExpired()) return sperre;
        Sleep(1);
    }
}
#else
Ergebnis<Sperre> Sperre::nehmen(const QString& pfad, int wartezeit, Art art, bool anlegen)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Never through a link: the lock must be this file, not wherever a link points.
    int griff =
        ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (anlegen ? O_CREAT : 0), 0600);
    if (griff < 0 && errno == EACCES && art == Art::Geteilt)
        griff = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (griff < 0) {
        const int fehler = errno;
        if (fehler == EISDIR)
            return Fehlschlag(QCoreApplication::translate("Plattformsperre", "it is a folder"));
        if (fehler == ELOOP)
            return Fehlschlag(
                QCoreApplication::translate("Plattformsperre", "it is a symbolic link"));
        return Fehlschlag(systemgrund(fehler));
    }
    Sperre sperre;
    sperre.m_griff = griff;
    struct stat status
    {
    };
    if (::fstat(griff, &status) != 0 || !S_ISREG(status.st_mode))
        return Fehlschlag(QCoreApplication::translate("Plattformsperre", "it is not a plain file"));
    struct flock bereich = sperrbereich(art);
    if (::fcntl(griff, F_OFD_SETLK, &bereich) == 0) {
        sperre.m_gehalten = true;
        return sperre;
    }
    if (errno != EAGAIN && errno != EACCES) return Fehlschlag(systemgrund(errno));
    if (wartezeit <= 0) return sperre;
    const Ergebnis<bool> bekommen = warten(griff, bereich, wartezeit);
    if (!bekommen) return Fehlschlag(bekommen.error());
    sperre.m_gehalten = *bekommen;
    return sperre;
}
#endif

} // namespace Plattform
