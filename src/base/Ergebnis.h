#pragma once

#include <QString>

#include <expected>

// What one of our functions gives back: its value, or the reason it failed in words for the
// user. `Ergebnis<>` for a step that has no value beyond having worked.
template <class T = void> using Ergebnis = std::expected<T, QString>;

// The failure side of an Ergebnis: `return Fehlschlag(grund);`.
inline std::unexpected<QString> Fehlschlag(QString grund)
{
    return std::unexpected<QString>(std::move(grund));
}
