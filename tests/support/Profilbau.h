#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds car records and whole profiles from plain values: for the sample files and for
// anything else that needs a profile made by our own code.
namespace Profilbau {

struct Auto
{
    QString langerName;
    QString kurzerName;
    QString texturen;
    QString fahreigenschaften;
    int a = 18; // the two counts that give the record its length
    int b = 0;
    unsigned char muster = 0; // seeds the bytes no window shows
};

QByteArray autosatz(const Auto& werte);

struct Profilwerte
{
    int fortschritt = 0; // missions 1 to fortschritt completed, written as the editor writes them
    QList<QByteArray> autos;
    quint32 geld = 0;
    unsigned char bild = 0;
    QByteArray name;
    QByteArray zwischen = QByteArray("\x07\x00\x00\x00", 4); // between missions and marker
    QByteArray anzahlRest = QByteArray(3, '\0');             // upper bytes of the count
    QByteArray gehalten = QByteArray("\x01\x02\x03", 3);     // the three bytes after picture
    QByteArray rest = QByteArray("\x10\x00\x20\x00tail", 8); // after the name
};

QByteArray profil(const Profilwerte& werte);

// An invented profile "Ace" with three cars, 1500 money, picture 3 and five missions done.
Profilwerte beispielwerte();
QByteArray beispielprofil();
// The largest profile the window takes: the sample's values with a full table of own cars
// of the longest records.
QByteArray groesstesProfil();
// The sample profile with `anzahl` invented cars of its own instead of three, each record as
// long as an entry of the car table holds: with as many as the table leaves beside the
// catalogue, the largest profile the editor opens whole.
QByteArray mitAutos(int anzahl);
// How many cars of its own a profile can have beside the catalogue.
int groessteAutozahl();

} // namespace Profilbau
