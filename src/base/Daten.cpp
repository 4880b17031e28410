/*
 * Holds the one file image with its globals, and checks byte ranges against them.
 */
#include "base/Daten.h"

namespace Daten {

BREVANTO_NULLSPEICHER unsigned char Puffer[PufferGroesse];

qint32 Dateilaenge = 0;
QString Pfad;
QString Ladepfad;
QString Ladeverzeichnis;
QString Dateiname;
QString Endung;
QString aktivesFenster;
qint16 Abbruch = Falsch;
QString neuerDateiname;

Fehler Err;

bool imBild(qint64 offset, qint64 laenge)
{
    // Subtracting from the constant avoids the overflow that adding a huge offset would risk.
    return offset >= 0 && laenge >= 0 && offset <= PufferGroesse - laenge;
}

bool inDatei(qint64 offset, qint64 laenge)
{
    // With `Dateilaenge` 9 the file has ten bytes: offset 8 takes length 2, not 3.
    return offset >= 0 && laenge >= 0 && offset + laenge <= qint64(Dateilaenge) + 1 &&
           imBild(offset, laenge);
}

} // namespace Daten
