/*
 * Looks up the save rule of a file kind in a register and supplies the strictest comparison, which
 * allows no change at all. It reports the first differing byte as text, and empty text means the
 * rule was kept.
 */
#include "Speicherregeln.h"

#include "Register.h"

#include <algorithm>

namespace Speicherregeln {

int byte(const QByteArray& d, qint64 i)
{
    // char may be signed; without the cast 0xff could be reported as -1 instead of 255.
    return static_cast<unsigned char>(d.at(i));
}

QString geaendert(const QByteArray& alt, const QByteArray& neu, qint64 i)
{
    return QStringLiteral("byte %1 changed from %2 to %3")
        .arg(i)
        .arg(byte(alt, i))
        .arg(byte(neu, i));
}

QString nichtsGeaendert(const QByteArray& alt, const QByteArray& neu, const QString&,
                        const QString&)
{
    // Equal lengths are settled first, so the loop can index both arrays by the old size.
    if (neu.size() != alt.size())
        return QStringLiteral("the length changed from %1 to %2").arg(alt.size()).arg(neu.size());
    for (qint64 i = 0; i < alt.size(); ++i)
        if (alt.at(i) != neu.at(i)) return geaendert(alt, neu, i);
    return {};
}

const Regel* regel(const QString& endung)
{
    for (const Regel& r : Register<Regel>::alle())
        if (r.endung == endung) return &r;
    return nullptr;
}

QStringList endungen()
{
    QStringList liste;
    for (const Regel& r : Register<Regel>::alle())
        liste << r.endung;
    // Sorting makes the result independent of registration order.
    liste.sort();
    return liste;
}

} // namespace Speicherregeln
