#pragma once

#include <QString>

#include <version>

// What one of our functions gives back: its value, or the reason it failed in words for the
// user. `Ergebnis<>` for a step that has no value beyond having worked; `return
// Fehlschlag(grund);` for the failure.
//
// std::expected where the standard library has it. The fuzz build's clang 14 does not enable
// libstdc++ 12's <expected>, so there the stand-in of `Ergebnisersatz.h` takes its place.
#if defined(__cpp_lib_expected)

#include <expected>

template <class T = void> using Ergebnis = std::expected<T, QString>;
using Fehlschlag = std::unexpected<QString>;

#else

#include "base/Ergebnisersatz.h"

template <class T = void> using Ergebnis = Ergebnisersatz::Ergebnis<T>;
using Fehlschlag = Ergebnisersatz::Fehlschlag;

#endif
