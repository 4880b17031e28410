/*
 * Reads and writes singles through Bytefeld and, when the bytes leave the image, also records the
 * failure in Daten::Err.
 */
#include "driving/Umwandeln.h"

#include "base/Bytefeld.h"
#include "base/Daten.h"

namespace {

void ausserhalb()
{
    Daten::Err.setzen(QStringLiteral("Subscript out of range"));
}

} // namespace

std::optional<float> BytesZuSingle(qint32 offset)
{
    const auto wert = Bytefeld::single(offset);
    if (!wert) ausserhalb();
    return wert;
}

bool SingleZuBytes(float wert, qint32 offset)
{
    if (Bytefeld::singleSchreiben(offset, wert)) return true;
    ausserhalb();
    return false;
}
