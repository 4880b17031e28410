/*
 * Decides whether the loaded image can be edited as a driving-properties file and gives typed
 * access to its fields. pruefen() accepts or refuses; grund() repeats its tests in the same order
 * and words the first that fails. The gear count travels as one byte through Bytefeld, the singles
 * through Umwandeln, and the curve functions only turn a point number into an offset.
 */
#include "driving/SimDatei.h"

#include <QCoreApplication>

#include "base/Bytefeld.h"
#include "base/Daten.h"
#include "base/Meldungstexte.h"
#include "driving/Umwandeln.h"

using namespace Daten;

namespace SimDatei {

Ergebnis<> pruefen()
{
    // A shorter file would show, and lose the edits of, whatever an earlier file left in the
    // image past its end.
    if (inDatei(0, Mindestlaenge) && Puffer[Pruefbyte] == 0 && Puffer[Gangzahl] <= GroessteGangzahl)
        return {};
    return Fehlschlag(QCoreApplication::translate(
        "SimDatei", "This is no orginal Brevanto GT File! It includes an Error, "
                    "because you have edited the File badly."));
}

QString grund()
{
    if (!inDatei(0, Mindestlaenge)) return Meldung::zuKurz(qint64(Dateilaenge) + 1, Mindestlaenge);
    if (Puffer[Pruefbyte] != 0)
        return QCoreApplication::translate(
                   "SimDatei", "byte %1 holds %2 where a driving-properties file holds 0")
            .arg(Pruefbyte)
            .arg(Puffer[Pruefbyte]);
    if (Puffer[Gangzahl] > GroessteGangzahl)
        return QCoreApplication::translate("SimDatei", "a gear count of %1 at byte %2, at most %3")
            .arg(Puffer[Gangzahl])
            .arg(Gangzahl)
            .arg(GroessteGangzahl);
    return {};
}

int gangzahlLesen()
{
    return Bytefeld::lesen<quint8>(Gangzahl).value_or(0);
}

Ergebnis<> gangzahlSchreiben(int anzahl)
{
    // Checked before the cast, which would wrap 256 to 0. The limit is the byte's, not
    // GroessteGangzahl.
    if (anzahl < 0 || anzahl > 255)
        return Fehlschlag(
            QCoreApplication::translate("SimDatei", "a gear count from 0 to 255 fits its byte"));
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
    // Point 3 lies at 152 + 4 * 3 = 164; i itself is not checked against Beschleunigungswerte.
    return singleLesen(beschleunigung(i));
}

Ergebnis<> kurveSchreiben(int i, float wert)
{
    return singleSchreiben(beschleunigung(i), wert);
}

} // namespace SimDatei
