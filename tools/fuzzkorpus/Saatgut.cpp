#include "Bytes.h"
#include "Korpus.h"

#include "Profilbau.h"

#include <cmath>
#include <limits>

namespace Korpus {

QByteArray muster(qsizetype laenge, unsigned saat)
{
    QByteArray bytes(laenge, '\0');
    for (qsizetype i = 0; i < laenge; ++i)
        bytes[i] = char(1 + (saat * 37 + unsigned(i) * 11 + unsigned(i / 253)) % 250);
    return bytes;
}

QByteArray replay()
{
    QByteArray d(4600, '\0');
    Bytes::wort(d, 8, 3);
    Bytes::setzen(d, 92, "alps");
    for (int k = 0; k < 8; ++k) {
        Bytes::zeit(d, 176 + 4 * k, 5000 + 77 * k);
        Bytes::zeit(d, 208 + 4 * k, 5000 + 77 * k);
        Bytes::setzen(d, 240 + 32 * k, QByteArray("Holder") + char('1' + k));
        Bytes::setzen(d, 496 + 32 * k, QByteArray("Record car ") + char('1' + k));
    }
    for (const qsizetype p : {3514, 3518, 3554, 3558})
        Bytes::wort(d, p, quint16(1000 + p));
    Bytes::setzen(d, 3616, "Kim");
    Bytes::setzen(d, 4568, "Vireo 2.4 GT");
    return d;
}

namespace {

// Track 1's first row at 432 with a name and car that fill their fields, times at the edges of
// what can be shown, and a block nobody shows.
QList<Datei> trk()
{
    QByteArray d(8 + 15 * 1192, '\0');
    Bytes::setzen(d, 15504, muster(1192, 1));
    Bytes::setzen(d, 432, "ABCDEFGHIJKLMNOPQRST");
    Bytes::setzen(d, 452, QByteArray(50, 'c'));
    const quint32 zaehler[8] = {7, 230399, 230400, 0xFFFFFF, 0, 1, 64, 3969};
    for (int zeile = 0; zeile < 8; ++zeile)
        Bytes::zeit(d, 504 + 76 * zeile, zaehler[zeile], zeile % 2 ? '\x55' : '\0');
    Bytes::setzen(d, 16696 + 424, "Corsica");
    return {{QStringLiteral("corpus/trk/grenzwerte.trk"), d},
            {QStringLiteral("corpus/trk/kurz.trk"), muster(600, 2)}};
}

// Laps above 255, a direction of neither, untouched values at their limits, two tables that
// differ, texts that fill their fields.
QList<Datei> rpl()
{
    QByteArray grenz = replay();
    Bytes::wort(grenz, 8, 300);
    grenz[72] = 2;
    Bytes::setzen(grenz, 92, QByteArray("AutoBahn\0\0\0\0", 12));
    const quint32 zaehler[8] = {7, 230399, 230400, 0xFFFFFF, 0, 1, 64, 3969};
    for (int k = 0; k < 8; ++k) {
        Bytes::zeit(grenz, 176 + 4 * k, zaehler[k], '\x33');
        Bytes::zeit(grenz, 208 + 4 * k, 99 * k, '\x44');
    }
    Bytes::setzen(grenz, 496, QByteArray(31, 'r'));
    Bytes::wort(grenz, 3514, 65535);
    Bytes::wort(grenz, 3518, 0);
    Bytes::setzen(grenz, 4568, QByteArray("Fifteen chars!!") + '\0');

    QByteArray rueckwaerts = replay();
    Bytes::setzen(rueckwaerts, 72, QByteArray("\x01\x07\x07\x07", 4));
    Bytes::setzen(rueckwaerts, 92, QByteArray("skidpad\0", 8));
    return {{QStringLiteral("corpus/rpl/grenzwerte.rpl"), grenz},
            {QStringLiteral("corpus/rpl/rueckwaerts.rpl"), rueckwaerts},
            {QStringLiteral("corpus/rpl/kurz.rpl"), replay().left(200)}};
}

QList<Datei> sav()
{
    Profilbau::Profilwerte ohneAutos = Profilbau::beispielwerte();
    ohneAutos.autos.clear();

    Profilbau::Profilwerte fertig = Profilbau::beispielwerte();
    fertig.fortschritt = 34;
    fertig.bild = 8;
    fertig.geld = 4294967295u;
    fertig.name.clear();
    fertig.anzahlRest = QByteArray("\x01\x02\x03", 3);

    // A completed mission after the first open one: the progress stops at the gap.
    QByteArray luecke = Profilbau::beispielprofil();
    luecke[245 + 240 * 9] = 1;

    return {
        {QStringLiteral("corpus/sav/ohne-autos.sav"), Profilbau::profil(ohneAutos)},
        {QStringLiteral("corpus/sav/alles-erledigt.sav"), Profilbau::profil(fertig)},
        {QStringLiteral("corpus/sav/luecke.sav"), luecke},
        {QStringLiteral("corpus/sav/ohne-marke.sav"), muster(9000, 3)},
        {QStringLiteral("corpus/sav/abgeschnitten.sav"), Profilbau::beispielprofil().left(8700)}};
}

// Every kind of single a file can hold: not-a-number (quiet and signalling), infinities, the
// smallest denormal, minus zero, the largest finite value, one past the exact integers.
QList<Datei> sim()
{
    QByteArray d(304, '\0');
    d[80] = 10;
    const float inf = std::numeric_limits<float>::infinity();
    const float werte[] = {std::numeric_limits<float>::quiet_NaN(),
                           -inf,
                           inf,
                           std::numeric_limits<float>::denorm_min(),
                           -0.0f,
                           std::numeric_limits<float>::max(),
                           16777217.0f,
                           1e-7f,
                           0.1f,
                           1234.5678f};
    int i = 0;
    for (qsizetype p = 64; p < 304; p += 4, ++i)
        if (p != 80) Bytes::single(d, p, werte[i % 10]);
    Bytes::zahl(d, 152, 0x7F800001u); // signalling not-a-number
    Bytes::zahl(d, 100, 0xFFC00001u); // quiet, negative, with a payload
    QByteArray pruefbyte = d;
    pruefbyte[50] = 1;
    QByteArray elf = d;
    elf[80] = 11;
    return {{QStringLiteral("corpus/sim/zahlen.sim"), d},
            {QStringLiteral("corpus/sim/pruefbyte.sim"), pruefbyte},
            {QStringLiteral("corpus/sim/elf-gaenge.sim"), elf},
            {QStringLiteral("corpus/sim/kurz.sim"), d.left(303)}};
}

} // namespace

QList<Datei> saatgut()
{
    return trk() + rpl() + sav() + sim();
}

} // namespace Korpus
