/*
 * Moves singles between the image and the program through Bytefeld; a failed access also leaves
 * "Subscript out of range" in Daten::Err, besides the empty or failed result.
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

std::optional<float> BytesZuSingle(qint32 offset, const Daten::Bild& bild)
{
    const auto wert = Bytefeld::single(offset, bild);
    if (!wert) ausserhalb();
    return wert;
}

Ergebnis<> SingleZuBytes(float wert, qint32 offset)
{
    Ergebnis<> geschrieben = Bytefeld::singleSchreiben(offset, wert);
    if (!geschrieben) ausserhalb();
    return geschrieben;
}
