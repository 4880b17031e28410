// The fuzz checks' rule for profiles.
#include "Profilbau.h"
#include "Register.h"
#include "Speicherregeln.h"
#include "Vorlagen.h"
#include "profile/Profil.h"

#include <algorithm>

namespace {

using Bytes = QByteArray;
using Speicherregeln::byte;
using Speicherregeln::geaendert;

QByteArray vorlage(int nummer)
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

// Where the parts of a profile lie, read by the layout's rules.
struct Profillage
{
    qint64 posAnzahl = -1;
    qint64 posGeld = -1;
    qint64 posRest = -1;
};

bool profilLesen(const Bytes& d, Profillage& lage)
{
    const qsizetype marke = d.indexOf(Bytes("\0PlayerInfo\0", 12));
    if (marke < 0 || marke + 16 > d.size()) return false;
    lage.posAnzahl = marke + 12;
    qint64 p = lage.posAnzahl + 4;
    for (int i = 0; i < byte(d, lage.posAnzahl); ++i) {
        if (p + 1885 > d.size()) return false;
        p += 1888 + 8 * (byte(d, p + 1880) + byte(d, p + 1884));
        if (p > d.size()) return false;
    }
    lage.posGeld = p;
    const qsizetype null = p + 8 <= d.size() ? d.indexOf('\0', p + 8) : -1;
    if (null < 0) return false;
    lage.posRest = null + 1;
    return true;
}

int fortschritt(const Bytes& d)
{
    for (int mission = 1; mission <= Profil::Missionen; ++mission) {
        const qint64 flagge = 245 + 240 * (mission - 1);
        if (flagge >= d.size() || d.at(flagge) == 0) return mission - 1;
    }
    return Profil::Missionen;
}

// Before the cars only the mission bytes may change, and only to what the progress shown
// writes there; the cars, money, the three bytes behind the picture and the rest move as a
// whole; the picture stays, but for a number no option shows (9 and up), which becomes 0;
// the file is named from the name the file name gives, the stored name stays.
QString savPruefen(const Bytes& alt, const Bytes& neu, const QString& dateiname,
                   const QString& neuerName)
{
    Profillage lage;
    if (!profilLesen(alt, lage))
        return QStringLiteral("a profile its layout cannot read was saved");
    Bytes missionen = alt;
    Profil::missionenSchreiben(reinterpret_cast<unsigned char*>(missionen.data()), missionen.size(),
                               fortschritt(alt));
    for (qint64 i = 0; i < std::min<qint64>(lage.posAnzahl, neu.size()); ++i)
        if (neu.at(i) != alt.at(i) && neu.at(i) != missionen.at(i)) return geaendert(alt, neu, i);

    const int bild = byte(alt, lage.posGeld + 4);
    const int neuesBild = bild >= 9 ? 0 : bild;
    const QString name = Profil::nameAusDateiname(dateiname);
    // The stored name is a field like the others: left alone, it keeps its bytes.
    Bytes erwartet = alt.left(lage.posGeld + 4);
    erwartet += char(neuesBild);
    erwartet += alt.mid(lage.posGeld + 5);
    const QString erwarteterName = QString::number(neuesBild) + name + QStringLiteral(".sav");
    if (neuerName != erwarteterName)
        return QStringLiteral("saved as %1 instead of %2").arg(neuerName, erwarteterName);
    if (neu.size() != erwartet.size())
        return QStringLiteral("%1 bytes saved instead of %2").arg(neu.size()).arg(erwartet.size());
    for (qint64 i = lage.posAnzahl; i < erwartet.size(); ++i)
        if (neu.at(i) != erwartet.at(i))
            return QStringLiteral("byte %1 is %2 instead of %3 (cars from %4, money at %5)")
                .arg(i)
                .arg(byte(neu, i))
                .arg(byte(erwartet, i))
                .arg(lage.posAnzahl + 4)
                .arg(lage.posGeld);
    return {};
}

const Register<Speicherregeln::Regel>::Anmeldung
    anmeldung({QStringLiteral("sav"), QStringLiteral("0Ace.sav"), vorlage, savPruefen});

} // namespace
