#pragma once

#include <QString>

#include <optional>

// Number texts in the user's locale (QLocale(), the system's unless a test sets another).
namespace Zahltext {

// Blanks around the number, a sign and a decimal fraction are accepted.
// Empty text, no number or a value that is not finite is no result.
std::optional<double> zahl(const QString& text);
// Rounded to the nearest whole number, halves to the even one; outside 32 bits is no result.
std::optional<qint32> ganzzahl(const QString& text);
// Rounded to the nearest single; a text that rounds past the largest single is no result.
std::optional<float> single(const QString& text);

// General form: at most seven significant digits, the locale's decimal separator,
// no thousands separators.
QString text(float wert);

} // namespace Zahltext
