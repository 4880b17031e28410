/*
 * Finds a kind's template through its registered rule and builds the letter pattern that templates
 * are filled with.
 */
#include "Vorlagen.h"

#include "Speicherregeln.h"

namespace Vorlagen {

QByteArray vorlage(const QString& endung, int nummer)
{
    const Speicherregeln::Regel* regel = Speicherregeln::regel(endung);
    return regel ? regel->vorlage(nummer) : QByteArray();
}

QByteArray muster(qsizetype laenge, int nummer)
{
    QByteArray bytes(laenge, '\0');
    // i / 26 moves the pattern on by one letter every 26 bytes, so it does not repeat with that
    // period.
    for (qsizetype i = 0; i < laenge; ++i)
        bytes[i] = char('A' + (i * (7 + 4 * nummer) + i / 26 + 3 * nummer) % 26);
    return bytes;
}

} // namespace Vorlagen
