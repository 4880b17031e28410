#include "Anzeigewache.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

constexpr int wartezeitMs = 30000;

long spitzeKb()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS zaehler{};
    GetProcessMemoryInfo(GetCurrentProcess(), &zaehler, sizeof zaehler);
    return long(zaehler.PeakWorkingSetSize / 1024);
#else
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
#endif
}

long long mikrosekundenSeitEpoche()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Anzeigewache::Anzeigewache(Auswahl auswahl) : m_auswahl(std::move(auswahl))
{
    qApp->installEventFilter(this);
    // A failed open shows a modal message instead of the window: end rather than wait for ever.
    QTimer::singleShot(wartezeitMs, this, [] {
        std::fprintf(stderr, "No window shown within %d ms\n", wartezeitMs);
        std::_Exit(2);
    });
}

bool Anzeigewache::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!m_gemalt && ereignis->type() == QEvent::Paint) {
        const auto* sub = qobject_cast<const QMdiSubWindow*>(objekt);
        if (sub && sub->isVisible() && m_auswahl(sub)) {
            m_gemalt = sub;
            // Queued, so the whole paint pass and its flush to the screen come first.
            QMetaObject::invokeMethod(this, &Anzeigewache::melden, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Anzeigewache::melden()
{
    const long long gezeigt = mikrosekundenSeitEpoche();
    const QWindow* fenster = m_gemalt ? m_gemalt->window()->windowHandle() : nullptr;
    if (!fenster || !fenster->isExposed()) {
        m_gemalt.clear();
        return;
    }
    std::printf("shown_us=%lld peak_kb=%ld\n", gezeigt, spitzeKb());
    std::fflush(stdout);
    qApp->removeEventFilter(this);
    // Not quit(): that closes the windows, and the editor would ask "Save Changes?".
    QCoreApplication::exit(0);
}
