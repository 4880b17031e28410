/*
 * Collects the named sections and the known byte ranges of one image, the ranges cut at the file's
 * end.
 */
#include "base/Bildteile.h"

#include "base/Daten.h"
#include "base/Textfeld.h"

#include <algorithm>

void Bildteile::feld(qint64 offset, qint64 laenge, const QStringList& schluessel)
{
    // In a file of 100 bytes, 8 bytes at 96 are kept as 4.
    const qint64 ende = std::min(offset + laenge, m_bild.laenge);
    if (offset >= 0 && ende > offset) bekannt.append({offset, ende - offset, schluessel});
}

void Bildteile::text(qint64 offset, int breite, const QString& schluessel)
{
    // At a width of 16, 5 characters claim 6 bytes; 16 characters leave no room for a zero and
    // claim 16.
    const qint64 zeichen = Textfeld::bytes(offset, breite, m_bild).size();
    feld(offset, std::min<qint64>(zeichen + 1, breite), {schluessel});
}

void Bildteile::abschnitt(const QString& name, qint64 anfang, qint64 laenge)
{
    abschnitte.append({name, anfang, laenge});
}
