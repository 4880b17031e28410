/*
 * Carries either a value or an error text out of a function. Both result types convert from
 * Fehlschlag, so `return Fehlschlag(grund);` works whatever the value type. The general template
 * keeps one of the two in a variant whose index is the state; the void form keeps a text and a
 * flag.
 */
#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

// The part of std::expected<T, QString> that our code uses, for a standard library without
// <expected>. Always compiled by one test, so it keeps up with the code that uses it.
namespace Ergebnisersatz {

class Fehlschlag
{
public:
    explicit Fehlschlag(QString grund) : m_grund(std::move(grund)) {}
    QString& error() { return m_grund; }

private:
    QString m_grund;
};

template <class T = void> class Ergebnis
{
public:
    Ergebnis() requires std::is_default_constructible_v<T> : m_inhalt(std::in_place_index<0>) {}
    Ergebnis(T wert) : m_inhalt(std::in_place_index<0>, std::move(wert)) {}
    // The position, not the type, picks the alternative, so a result whose value is itself a
    // QString still tells success from failure.
    Ergebnis(Fehlschlag fehlschlag)
        : m_inhalt(std::in_place_index<1>, std::move(fehlschlag.error()))
    {
    }

    bool has_value() const { return m_inhalt.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return std::get<0>(m_inhalt); }
    const T& operator*() const { return std::get<0>(m_inhalt); }
    T* operator->() { return &std::get<0>(m_inhalt); }
    const T* operator->() const { return &std::get<0>(m_inhalt); }
    template <class U> T value_or(U&& ersatz) const
    {
        return has_value() ? **this : T(std::forward<U>(ersatz));
    }
    // std::get throws std::bad_variant_access on a success, so test has_value() first; the void
    // form gives an empty text there.
    const QString& error() const { return std::get<1>(m_inhalt); }

    friend bool operator==(const Ergebnis& a, const Ergebnis& b)
    {
        return a.m_inhalt == b.m_inhalt;
    }

private:
    std::variant<T, QString> m_inhalt;
};

template <> class Ergebnis<void>
{
public:
    Ergebnis() = default;
    Ergebnis(Fehlschlag fehlschlag) : m_fehler(std::move(fehlschlag.error())), m_gelungen(false) {}

    bool has_value() const { return m_gelungen; }
    explicit operator bool() const { return m_gelungen; }
    const QString& error() const { return m_fehler; }

private:
    QString m_fehler;
    bool m_gelungen = true;
};

} // namespace Ergebnisersatz
