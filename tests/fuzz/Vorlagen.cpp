/*
 * Builds two sample contents for each known ending, from patterned bytes or from a composed
 * profile. vorlage picks the builder by ending and hands nummer down, so 0 and 1 give differing
 * bytes. An unknown ending gives an empty array.
 */
#include "Vorlagen.h"

#include "Profilbau.h"

namespace Vorlagen {
namespace {

// Printable bytes that differ from place to place: every text field full, every number set.
QByteArray muster(qsizetype laenge, int nummer)
{
    QByteArray bytes(laenge, '\0');
    // The step, 7 or 11, shares no factor with 26, so 26 neighbouring places run through the whole
    // alphabet. i / 26 shifts each further run by one letter; without it the pattern would repeat
    // every 26 bytes.
    for (qsizetype i = 0; i < laenge; ++i)
        bytes[i] = char('A' + (i * (7 + 4 * nummer) + i / 26 + 3 * nummer) % 26);
    return bytes;
}

QByteArray rpl(int nummer)
{
    QByteArray d = muster(4600, nummer);
    d.replace(72, 4, QByteArray(nummer ? "\0\0\0\0" : "\x01\0\0\0", 4));
    d.replace(92, 8, QByteArray(nummer ? "monaco2\0" : "canyon\0\0", 8));
    return d;
}

QByteArray sav(int nummer)
{
    if (nummer == 0) return Profilbau::beispielprofil();
    Profilbau::Profilwerte werte;
    werte.fortschritt = 20;
    werte.geld = 99;
    werte.bild = 7;
    werte.name = "Zed";
    werte.autos = {
        Profilbau::autosatz({QStringLiteral("'99 Vorlage"), QStringLiteral("Vorlage"),
                             QStringLiteral("vorl_1"), QStringLiteral("vorl"), 2, 1, 9})};
    return Profilbau::profil(werte);
}

QByteArray sim(int nummer)
{
    QByteArray d = muster(304, nummer);
    d[50] = 0;
    d[80] = nummer ? 8 : 3;
    return d;
}

} // namespace

QByteArray vorlage(const QString& endung, int nummer)
{
    if (endung == QLatin1String("trk")) return muster(8 + 15 * 1192, nummer);
    if (endung == QLatin1String("rpl")) return rpl(nummer);
    if (endung == QLatin1String("sav")) return sav(nummer);
    if (endung == QLatin1String("sim")) return sim(nummer);
    return {};
}

} // namespace Vorlagen
