#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Where a driving-properties file keeps the fields the editor knows; every other byte passes
// through untouched.
namespace SimDatei {

constexpr qint32 Pruefbyte = 50; // 0 in every usable file
constexpr qint32 Masse = 64;
constexpr qint32 Gangzahl = 80; // one byte
constexpr qint32 UMin = 148;
constexpr qint32 Lenkung = 284;
constexpr qint32 Reifenmasse = 292;
constexpr qint32 NeigungBremsen = 296;
constexpr qint32 NeigungKurve = 300;

constexpr int GroessteGangzahl = 10;
constexpr int Uebersetzungen = 8; // reverse, neutral, gears 1 to 6
constexpr int Beschleunigungswerte = 22;
constexpr int UMinJeWert = 500;
// Every field lies below this length.
constexpr qint64 Mindestlaenge = 304;

// Ratio n: 0 reverse, 1 neutral, 2 to 7 gears 1 to 6.
constexpr qint32 uebersetzung(int n)
{
    return 96 + 4 * n;
}
// Point i of the acceleration curve, which belongs to 500·i revolutions per minute.
constexpr qint32 beschleunigung(int i)
{
    return 152 + 4 * i;
}

// The readers read the open file's image unless told another.

// Whether the image is a usable file: long enough to hold every field, the test byte 0 and no
// more than ten gears. The failure is the refusal the user is shown.
Ergebnis<> pruefen(const Daten::Bild& bild = Daten::Bild::puffer());
// Why pruefen() refuses the image, for the lines below the refusal; empty when it does not.
QString grund(const Daten::Bild& bild = Daten::Bild::puffer());

// The reads and writes below are for a file that passed the test: every field lies inside it.
int gangzahlLesen(const Daten::Bild& bild = Daten::Bild::puffer());
// Only a count that fits its byte is stored.
Ergebnis<> gangzahlSchreiben(int anzahl);
// The single at one of the fields above.
std::optional<float> singleLesen(qint32 offset, const Daten::Bild& bild = Daten::Bild::puffer());
Ergebnis<> singleSchreiben(qint32 offset, float wert);
// Point i of the acceleration curve.
std::optional<float> kurveLesen(int i, const Daten::Bild& bild = Daten::Bild::puffer());
Ergebnis<> kurveSchreiben(int i, float wert);

} // namespace SimDatei
