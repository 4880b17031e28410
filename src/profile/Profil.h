#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"

#include "profile/Autotabelle.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The profile file on an image, the open file's Puffer unless told: mission progress, the owned
// cars, money, picture and the player name, and the rebuild that writes them back. Nothing here
// reads past the end of the file that is open, nor writes outside the image.
namespace Profil {

constexpr int Missionen = 34;
constexpr quint32 GeldHoechstens = 4294967295u;
constexpr int NameHoechstens = 8;

// Where the reader found the parts of variable place; -1 until found.
struct Lage
{
    qint64 PosAnzahl = -1; // the owned-car count, just after the PlayerInfo marker
    qint64 PosGeld = -1;   // money, after the last owned car
    qint64 PosRest = -1;   // the first byte after the player name's zero

    bool vollstaendig() const { return PosAnzahl >= 0 && PosGeld >= 0 && PosRest >= 0; }
};

// The first byte after the mission blocks; the marker lies behind it.
constexpr qint64 MissionenEnde = 245 + 240 * Missionen;

// The places `missionenSchreiben` writes: each block's first bytes and the values that follow
// some missions, as offset and length.
QList<std::pair<qint64, int>> missionsbytes();
// The index of the first mission whose completion flag is 0; 34 when all are set.
int fortschrittLesen(const Daten::Bild& bild = Daten::Bild::puffer());
// The offset just after the first PlayerInfo marker; none when the file has none.
std::optional<qint64> markeSuchen(const Daten::Bild& bild = Daten::Bild::puffer());

// The owned cars from the count at posAnzahl on, and the offset after the last one.
struct Autos
{
    QList<AutoDaten> autos;
    qint64 ende = 0;
};
// Fails when a record runs past the file's end, is longer than an entry holds, or there are
// more cars than a table holds.
Ergebnis<Autos> autosLesen(qint64 posAnzahl, const Daten::Bild& bild = Daten::Bild::puffer());

struct Werte
{
    quint32 geld = 0;
    int bild = 0;
    qint64 posRest = -1;
};
// Money and picture number at posGeld, and the end of the name behind them. Fails when they or
// the name's zero byte lie past the file's end.
Ergebnis<Werte> werteLesen(qint64 posGeld, const Daten::Bild& bild = Daten::Bild::puffer());

// What the reader found in the image.
struct Befund
{
    Lage lage; // incomplete when the file has no marker
    Werte werte;
    QList<AutoDaten> autos; // the owned cars; none without a marker
};
// Finds the marker, reads the owned cars (none without a marker), then money, picture and the
// end of the name. Fails, saying why, for a damaged profile: a marker among the mission blocks
// (a save would write missions over it), a record or the name running past the file's end, or
// more cars than the table holds.
Ergebnis<Befund> lesen(const Daten::Bild& bild = Daten::Bild::puffer());

// Marks missions 1 to fortschritt completed and all later ones not completed.
void missionenSchreiben(int fortschritt);
// The same on the first `groesse` bytes of any image.
void missionenSchreiben(unsigned char* bild, qint64 groesse, int fortschritt);
// Rebuilds the file with the ticked cars of the table, the money, picture and name, and gives
// the positions in the new image (PosGeld and PosRest move). Without money or name the stored
// bytes stay. Fails, with the image untouched, when the positions were not all found or the new
// file would not fit the image.
Ergebnis<Lage> neuAufbauen(const Autotabelle& autos, const Lage& lage,
                           const QList<bool>& angekreuzt, std::optional<quint32> geld, int bild,
                           const std::optional<QString>& name);

// Why a rebuild fails when the new profile is longer than the image.
QString passtNicht();

// The name the file name carries: after the picture digit, up to the first dot.
QString nameAusDateiname(const QString& dateiname);
// A name that stays a plain file name in its folder and comes back whole from it: without the
// characters Windows refuses in names, dots, and those the code page lacks, and at most 8
// characters long.
QString nameBereinigen(const QString& name);
// The money box's text turned into the value stored, and the text the box shows for it.
struct Geld
{
    quint32 wert = 0;
    QString text;
};
Geld geldAusText(const QString& text);

} // namespace Profil
