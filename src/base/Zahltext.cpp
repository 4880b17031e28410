#include "base/Zahltext.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Zahltext {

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
