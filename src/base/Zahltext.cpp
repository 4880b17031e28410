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
    if (!wert || std::abs(*wert) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(*wert);
}

QString text(float wert)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(double(wert), 'g', 7);
}

} // namespace Zahltext
