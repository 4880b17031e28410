#pragma once

#include <QtGlobal>

#include <functional>

// Runs `schreiben` while no file of this process may grow past `bytes`: a full disk that holds
// for root too. Only the write runs under it (a message box would try to write too), and the
// signal the limit raises is ignored, so the write fails instead of ending the test. False, and
// nothing run, where the system has no such limit.
bool unterGroessengrenze(qint64 bytes, const std::function<void()>& schreiben);
