#pragma once

#include "base/Daten.h"

#include <QString>

// A race time in the image: bytes p..p+2 hold a 24-bit count of 1/64 second, byte p+3 is 0.
struct Zeittexte
{
    QString minuten;
    QString sekunden;
    QString hundertstel;
};

// The three texts for the count at p; a count beyond 59:59.99 shows as 59:59.99.
Zeittexte Zeit_lesen(qint64 p);

// Reads the three texts as whole numbers and stores the time at p. A text that is no number,
// or out of range, becomes "00" and counts as 0; negative parts subtract. Parts that are the
// ones Zeit_lesen gives for p store nothing, so an untouched time keeps its bytes.
void Zeit_schreiben(QString& minuten, QString& sekunden, QString& hundertstel, qint64 p);

namespace Rennzeit {

constexpr qint32 GroessteAnzeige = 359999; // 59:59.99 in hundredths
constexpr qint32 GroessterZaehler = 230399;

qint32 zaehlerLesen(qint64 p, const Daten::Bild& bild = Daten::Bild::puffer());
// The three texts for a count, as Zeit_lesen shows them.
Zeittexte texte(qint32 zaehler);
qint32 hundertstelAusZaehler(qint32 zaehler);
// The count that reads back as `hundertstel`, or where none does, the count nearest to it.
qint32 zaehlerAusHundertstel(qint32 hundertstel);

} // namespace Rennzeit
