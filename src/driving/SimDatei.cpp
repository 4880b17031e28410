#include "driving/SimDatei.h"

#include "base/Bytefeld.h"
#include "base/Daten.h"
#include "driving/Umwandeln.h"

using namespace Daten;

namespace SimDatei {

Ergebnis<> pruefen()
{
    // A shorter file would show, and lose the edits of, whatever an earlier file left in the
    // image past its end.
    if (inDatei(0, Mindestlaenge) && Puffer[Pruefbyte] == 0 && Puffer[Gangzahl] <= GroessteGangzahl)
        return {};
    return Fehlschlag(QStringLiteral("This is no orginal Brevanto GT File! It includes an Error, "
                                     "because you have edited the File badly."));
}

int gangzahlLesen()
{
    return Bytefeld::lesen<quint8>(Gangzahl).value_or(0);
}

Ergebnis<> gangzahlSchreiben(int anzahl)
{
    if (anzahl < 0 || anzahl > 255)
        return Fehlschlag(QStringLiteral("a gear count from 0 to 255 fits its byte"));
    return Bytefeld::schreiben<quint8>(Gangzahl, quint8(anzahl));
}

std::optional<float> singleLesen(qint32 offset)
{
    return BytesZuSingle(offset);
}

Ergebnis<> singleSchreiben(qint32 offset, float wert)
{
    return SingleZuBytes(wert, offset);
}

std::optional<float> kurveLesen(int i)
{
    return singleLesen(beschleunigung(i));
}

Ergebnis<> kurveSchreiben(int i, float wert)
{
    return singleSchreiben(beschleunigung(i), wert);
}

} // namespace SimDatei
