#include "base/Zahltext.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace Zahltext {

double kuerzeste(float wert)
{
    if (!std::isfinite(wert)) return double(wert);
    // std::to_chars gives the shortest text that reads back as the same float; read as a
    // double, that text is the double nearest to it.
    // Both ignore the C locale, which the application object sets from the environment.
    char text[64];
    const auto ende = std::to_chars(text, text + sizeof text, wert);
    double ergebnis = double(wert);
    std::from_chars(text, ende.ptr, ergebnis);
    return ergebnis;
}

std::optional<double> zahl(const QString& text)
{
    bool ok = false;
    const double wert = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::optional<qint32> ganzzahl(const QString& text)
{
    const auto wert = zahl(text);
    if (!wert) return std::nullopt;
    const double gerundet = std::nearbyint(*wert);
    if (gerundet < std::numeric_limits<qint32>::min() ||
        gerundet > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(gerundet);
}

std::optional<float> single(const QString& text)
{
    const auto wert = zahl(text);
    if (!wert) return std::nullopt;
    // Rounded before the range check: the largest single written with a few more digits
    // ("3.40282356e38") lies above it as a double and still rounds to it.
    const float gerundet = float(*wert);
    if (!std::isfinite(gerundet)) return std::nullopt;
    return gerundet;
}

QString text(float wert)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(double(wert), 'g', 7);
}

} // namespace Zahltext
