/*
 * Assembles car records and whole profiles as byte arrays. A record, like the mission area of a
 * profile, starts as patterned filler of its final length, and the known fields are written over
 * it. profil then appends the remaining parts in file order; the sample and the largest profile
 * both come from filling a Profilwerte and passing it through there.
 */
#include "Profilbau.h"

#include "base/Bytefeld.h"
#include "base/Textfeld.h"
#include "profile/Autoliste.h"
#include "profile/Katalog.h"
#include "profile/Profil.h"

#include <algorithm>

namespace Profilbau {

namespace {

// Bytes that are not zero and differ from place to place, so a shifted copy shows.
QByteArray muster(qsizetype laenge, unsigned saat)
{
    // Values run from 1 to 250. The step of 7 alone would repeat every 250 bytes, so i / 251
    // shifts it: with saat 3, byte 1 is 101 and byte 251 is 102.
    QByteArray bytes(laenge, '\0');
    for (qsizetype i = 0; i < laenge; ++i)
        bytes[i] = char(1 + (saat * 31 + unsigned(i) * 7 + unsigned(i / 251)) % 250);
    return bytes;
}

void feld(QByteArray& satz, Autosatz::Feld feld, const QString& text)
{
    ::Textfeld::schreiben(reinterpret_cast<unsigned char*>(satz.data()), satz.size(), feld.offset,
                          text, ::Textfeld::Abschluss::Aufgefuellt, feld.breite);
}

void zahl(QByteArray& bytes, qsizetype offset, quint32 wert)
{
    Bytefeld::inBytes<quint32>(wert, bytes.data() + offset);
}

} // namespace

QByteArray autosatz(const Auto& werte)
{
    // Each counted entry takes 8 bytes, so counts of 18 and 0 add 144 to the head. The filler has
    // to come first, or it would wipe the fields.
    QByteArray satz = muster(Autosatz::Kopf + 8 * (werte.a + werte.b), werte.muster);
    feld(satz, Autosatz::LangerName, werte.langerName);
    feld(satz, Autosatz::KurzerName, werte.kurzerName);
    feld(satz, Autosatz::Texturen, werte.texturen);
    feld(satz, Autosatz::Fahreigenschaften, werte.fahreigenschaften);
    zahl(satz, Autosatz::ZaehlerA, quint32(werte.a));
    zahl(satz, Autosatz::ZaehlerB, quint32(werte.b));
    return satz;
}

QByteArray profil(const Profilwerte& werte)
{
    QByteArray datei = muster(245 + 34 * 240, 3);
    Profil::missionenSchreiben(reinterpret_cast<unsigned char*>(datei.data()), datei.size(),
                               werte.fortschritt);
    datei += werte.zwischen;
    // The length is given because the literal begins with a zero byte, which would otherwise end
    // it at once. With the default zwischen the marker starts at 8405 + 4 = 8409.
    datei += QByteArray("\0PlayerInfo\0", 12);
    // Holds just the low byte of the number of cars; anzahlRest supplies the other three, so from
    // 256 cars on the caller must set it to match.
    datei += char(werte.autos.size());
    datei += werte.anzahlRest;
    for (const QByteArray& satz : werte.autos)
        datei += satz;
    QByteArray geld(4, '\0');
    zahl(geld, 0, werte.geld);
    datei += geld;
    datei += char(werte.bild);
    datei += werte.gehalten;
    datei += werte.name;
    datei += '\0';
    datei += werte.rest;
    return datei;
}

Profilwerte beispielwerte()
{
    Profilwerte werte;
    werte.fortschritt = 5;
    werte.geld = 1500;
    werte.bild = 3;
    werte.name = "Ace";
    werte.autos = {
        autosatz({QStringLiteral("'64 Falke 2.0 Coupe"), QStringLiteral("Falke 2.0"),
                  QStringLiteral("falke_1"), QStringLiteral("falke20"), 18, 0, 1}),
        autosatz({QStringLiteral("'71 Strix S Targa"), QStringLiteral("Strix S"),
                  QStringLiteral("strix_t"), QStringLiteral("strixS24"), 20, 4, 2}),
        autosatz({QStringLiteral("'88 Merlin Turbo Cabriolet"), QStringLiteral("Merlin Turbo"),
                  QStringLiteral("merlin_c"), QStringLiteral("merlinT33"), 17, 2, 3}),
    };
    return werte;
}

QByteArray beispielprofil()
{
    return profil(beispielwerte());
}

int groessteAutozahl()
{
    return AutolisteGroesse - Katalog::Zeilenzahl;
}

QByteArray mitAutos(int anzahl)
{
    Profilwerte werte = beispielwerte();
    werte.autos.clear();
    // Each of the two counts is read from its first byte.
    const int laengster = (AutoDaten::SatzGroesse - 1 - Autosatz::Kopf) / 8;
    // b takes what a cannot hold, so the sum stays laengster: 300 would split into 255 and 45.
    const int a = std::min(laengster, 255);
    for (int i = 0; i < anzahl; ++i)
        werte.autos << autosatz({QStringLiteral("'99 Car %1").arg(i),
                                 QStringLiteral("Car %1").arg(i), QStringLiteral("car"),
                                 QStringLiteral("car"), a, laengster - a,
                                 static_cast<unsigned char>(i)});
    return profil(werte);
}

QByteArray groesstesProfil()
{
    return mitAutos(groessteAutozahl());
}

} // namespace Profilbau
