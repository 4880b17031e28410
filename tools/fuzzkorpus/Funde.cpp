#include "Bytes.h"
#include "Korpus.h"

#include "Profilbau.h"

namespace Korpus {
namespace {

// A record file shows and saves fields past its end: an empty one shows what the image held
// before; one that ends inside the first time stores a time made of bytes past its end.
QList<Datei> trk()
{
    return {{QStringLiteral("findings/trk/leer.trk"), {}},
            {QStringLiteral("findings/trk/zeit-am-ende.trk"), muster(506, 4)}};
}

// A driver name or record holder of 8 characters with no zero behind it gets one on a save;
// an identifier the track list lacks is saved as the first track's.
QList<Datei> rpl()
{
    QByteArray fahrer = replay();
    Bytes::setzen(fahrer, 3616, "Speedster");
    QByteArray halter = replay();
    Bytes::setzen(halter, 240, "Speedster");
    QByteArray strecke = replay();
    Bytes::setzen(strecke, 92, QByteArray("ocean\0\0\0\0\0\0\0", 12));
    return {{QStringLiteral("findings/rpl/fahrer-ohne-null.rpl"), fahrer},
            {QStringLiteral("findings/rpl/halter-ohne-null.rpl"), halter},
            {QStringLiteral("findings/rpl/unbekannte-strecke.rpl"), strecke}};
}

// A profile whose marker comes before the mission blocks end: the missions a save writes land
// on the marker, a car, the money or what follows the name.
QByteArray frueheMarke(qsizetype marke, const QList<QByteArray>& autos)
{
    QByteArray d(marke, '\0');
    d += QByteArray("\0PlayerInfo\0", 12);
    d += char(autos.size());
    d += QByteArray(3, '\0');
    for (const QByteArray& satz : autos)
        d += satz;
    QByteArray geld(4, '\0');
    Bytes::zahl(geld, 0, 1500);
    return d + geld +
           QByteArray("\x03\x01\x02\x03"
                      "Ace\0",
                      8) +
           "rest";
}

// A profile that starts with its marker and has an empty name: what follows the name lies
// over the mission blocks, and the name the file name gives moves it by three bytes.
QByteArray restInMissionen()
{
    QByteArray rest = muster(9000, 5);
    rest[245 + 240 * 4 - 25] = 0; // the flag of mission 5, as long as the name stays empty
    return frueheMarke(0, {}).left(24) + '\0' + rest;
}

QList<Datei> sav()
{
    const QByteArray einAuto =
        Profilbau::autosatz({QStringLiteral("'64 Falke 2.0 Coupe"), QStringLiteral("Falke 2.0"),
                             QStringLiteral("falke_1"), QStringLiteral("falke20"), 18, 0, 1});
    Profilbau::Profilwerte bild9 = Profilbau::beispielwerte();
    bild9.bild = 9;
    return {{QStringLiteral("findings/sav/marke-in-missionen.sav"), frueheMarke(240, {})},
            {QStringLiteral("findings/sav/auto-in-missionen.sav"), frueheMarke(100, {einAuto})},
            // count 0: the money lies at 1205, the block of mission 5
            {QStringLiteral("findings/sav/geld-in-missionen.sav"), frueheMarke(1189, {})},
            {QStringLiteral("findings/sav/rest-in-missionen.sav"), restInMissionen()},
            // not a finding of the editor: the rules store 0 for a picture no option shows
            {QStringLiteral("findings/sav/bild-9.sav"), Profilbau::profil(bild9)}};
}

} // namespace

QList<Datei> funde()
{
    return trk() + rpl() + sav();
}

} // namespace Korpus
