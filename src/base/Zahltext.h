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

// The double of the shortest decimal that reads back as the same single: 2.15 for the single
// nearest 2.15, not 2.1500000953674316. Printed as JSON it is that decimal.
double kuerzeste(float wert);

// General form: at most seven significant digits, the locale's decimal separator,
// no thousands separators.
QString text(float wert);

} // namespace Zahltext
