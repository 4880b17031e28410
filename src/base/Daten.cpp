/*
 * Holds the open document's global state and answers whether a byte range may be read, for that
 * document and for a view of another file.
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
    // Subtracting from the size instead of adding to the offset keeps a huge offset from
    // overflowing.
    return offset >= 0 && laenge >= 0 && offset <= PufferGroesse - laenge;
}

bool inDatei(qint64 offset, qint64 laenge)
{
    // Dateilaenge is the last index: at 99 the file has 100 bytes, so 4 bytes at 96 fit and at 97
    // do not.
    return offset >= 0 && laenge >= 0 && offset + laenge <= qint64(Dateilaenge) + 1 &&
           imBild(offset, laenge);
}

bool Bild::imBild(qint64 offset, qint64 n) const
{
    return offset >= 0 && n >= 0 && offset <= groesse - n;
}

bool Bild::inDatei(qint64 offset, qint64 n) const
{
    return offset >= 0 && n >= 0 && offset + n <= laenge && imBild(offset, n);
}

Bild Bild::puffer()
{
    return {Puffer, PufferGroesse, qint64(Dateilaenge) + 1, Dateiname};
}

Bild Bild::aus(QByteArrayView datei, const QString& name)
{
    return {reinterpret_cast<const unsigned char*>(datei.data()), datei.size(), datei.size(), name};
}

} // namespace Daten
