/*
 * Narrows the soft file size limit of the process around one callback, then restores the old limit
 * and signal handler.
 */
#include "Groessengrenze.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

bool unterGroessengrenze(qint64 bytes, const std::function<void()>& schreiben)
{
#ifdef Q_OS_UNIX
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    rlimit eng = alt;
    // The hard limit stays, so even an unprivileged process may raise the soft one again.
    eng.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &eng);
    schreiben();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterHandler);
    return true;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(schreiben);
    return false;
#endif
}
