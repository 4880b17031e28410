#include "Speicherregeln.h"

#include "base/Bytefeld.h"
#include "game/Streckenliste.h"
#include "profile/Profil.h"

#include <algorithm>

namespace Speicherregeln {
namespace {

using Bytes = QByteArray;

int byte(const Bytes& d, qint64 i)
{
    return static_cast<unsigned char>(d.at(i));
}

qint32 zaehler(const Bytes& d, qint64 p)
{
    char vier[4] = {d.at(p), d.at(p + 1), d.at(p + 2), '\0'};
    return qint32(Bytefeld::ausBytes<quint32>(vier));
}

Bytes zeitBytes(qint32 zaehler)
{
    Bytes bytes(4, '\0');
    Bytefeld::inBytes<quint32>(quint32(zaehler) & 0xFFFFFF, bytes.data());
    return bytes;
}

QString geaendert(const Bytes& alt, const Bytes& neu, qint64 i)
{
    return QStringLiteral("byte %1 changed from %2 to %3")
        .arg(i)
        .arg(byte(alt, i))
        .arg(byte(neu, i));
}

// Walks the bytes the save changed; `erlaubt` judges the field around a changed byte and
// gives the first byte behind it, or -1 when the change is not allowed.
template <typename Erlaubt> QString nurErlaubt(const Bytes& alt, const Bytes& neu, Erlaubt erlaubt)
{
    if (neu.size() != alt.size())
        return QStringLiteral("the length changed from %1 to %2").arg(alt.size()).arg(neu.size());
    for (qint64 i = 0; i < alt.size(); ++i) {
        if (alt.at(i) == neu.at(i)) continue;
        const qint64 weiter = erlaubt(i);
        if (weiter < 0) return geaendert(alt, neu, i);
        i = weiter - 1;
    }
    return {};
}

// A race time at p may come back on the 1/64-second grid with its fourth byte 0; one that lies
// only partly inside the file has no value of its own to judge.
bool zeitErlaubt(const Bytes& alt, const Bytes& neu, qint64 p, qint32 gezeigt)
{
    if (p + 4 > alt.size()) return true;
    const Bytes jetzt = neu.mid(p, 4);
    // A count beyond 59:59.99 cannot be shown, so it may also be kept as it was.
    return jetzt == zeitBytes(zaehlerGerundet(gezeigt)) ||
           (gezeigt > 230399 && jetzt == zeitBytes(gezeigt));
}

// Only the first track's page is shown, and so stored: its eight times.
QString trkPruefen(const Bytes& alt, const Bytes& neu, const QString&, const QString&)
{
    return nurErlaubt(alt, neu, [&](qint64 i) -> qint64 {
        for (int zeile = 0; zeile < 8; ++zeile) {
            const qint64 p = 8 + 424 + 76 * zeile + 72;
            if (i < p || i >= p + 4) continue;
            return zeitErlaubt(alt, neu, p, zaehler(alt, p)) ? p + 4 : -1;
        }
        return -1;
    });
}

QString rplKennung(const Bytes& alt)
{
    if (alt.size() < 92) return {};
    const Bytes feld = alt.mid(92, 12);
    return QString::fromLatin1(feld.left(feld.indexOf('\0')));
}

// The identifier written back: padded with zeros to 10 bytes and one zero behind.
bool streckeErlaubt(const Bytes& alt, const Bytes& neu)
{
    if (alt.size() < 103) return true;
    const QString kennung = rplKennung(alt);
    for (const Strecke& s : Streckenliste())
        if (s.rplKennung == kennung)
            return neu.mid(92, 11) == (kennung.toLatin1() + Bytes(11, '\0')).left(11);
    return false;
}

bool richtungErlaubt(const Bytes& alt, const Bytes& neu)
{
    if (alt.size() < 76) return true;
    const Bytes jetzt = neu.mid(72, 4);
    return jetzt == Bytes(4, '\0') || (byte(alt, 72) == 1 && jetzt == Bytes("\x01\0\0\0", 4));
}

// Both time tables get the time the window shows, which is the first table's.
QString rplPruefen(const Bytes& alt, const Bytes& neu, const QString&, const QString&)
{
    return nurErlaubt(alt, neu, [&](qint64 i) -> qint64 {
        if (i >= 176 && i < 240) {
            const qint64 p = 176 + (i - 176) / 4 * 4;
            const qint64 erste = 176 + (p - 176) % 32;
            if (erste + 3 > alt.size()) return p + 4;
            return zeitErlaubt(alt, neu, p, zaehler(alt, erste)) ? p + 4 : -1;
        }
        if (i >= 72 && i < 76) return richtungErlaubt(alt, neu) ? 76 : -1;
        if (i >= 92 && i < 103) return streckeErlaubt(alt, neu) ? 103 : -1;
        return -1;
    });
}

QString simPruefen(const Bytes& alt, const Bytes& neu, const QString&, const QString&)
{
    return nurErlaubt(alt, neu, [](qint64) -> qint64 { return -1; });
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

QList<Anzeigen::Zeitboxen> trkZeiten()
{
    QList<Anzeigen::Zeitboxen> zeiten;
    for (int zeile = 1; zeile <= 8; ++zeile) {
        const int n = 15 + 3 * zeile;
        zeiten.append({QStringLiteral("Text%1").arg(n), QStringLiteral("Text%1").arg(n + 1),
                       QStringLiteral("Text%1").arg(n + 2)});
    }
    return zeiten;
}

QList<Anzeigen::Zeitboxen> rplZeiten()
{
    // Row 1 counts up, the others down: minutes, seconds, hundredths.
    QList<Anzeigen::Zeitboxen> zeiten{{"Text3", "Text4", "Text5"}};
    for (int zeile = 2; zeile <= 8; ++zeile) {
        const int n = 5 * zeile - 2;
        zeiten.append({QStringLiteral("Text%1").arg(n), QStringLiteral("Text%1").arg(n - 1),
                       QStringLiteral("Text%1").arg(n - 2)});
    }
    return zeiten;
}

// A direction that is neither shows neither button set, and is saved as forward.
void rplErsetzen(Anzeige& gezeigt)
{
    const QString aus = QStringLiteral("clear");
    if (gezeigt.value(QStringLiteral("Option1")) == aus &&
        gezeigt.value(QStringLiteral("Option2")) == aus)
        gezeigt.insert(QStringLiteral("Option1"), QStringLiteral("set"));
}

} // namespace

qint32 zaehlerGerundet(qint32 zaehler)
{
    const qint64 hundertstel = std::min<qint64>(qint64(zaehler) * 25 / 16, 359999);
    return qint32((hundertstel * 16 + 12) / 25);
}

const Regel* regel(const QString& endung)
{
    static const QList<Regel> regeln = {
        {QStringLiteral("trk"), QStringLiteral("fuzz.trk"), trkZeiten(), trkPruefen},
        {QStringLiteral("rpl"), QStringLiteral("fuzz.rpl"), rplZeiten(), rplPruefen, rplErsetzen},
        {QStringLiteral("sav"), QStringLiteral("0Ace.sav"), {}, savPruefen},
        {QStringLiteral("sim"), QStringLiteral("fuzz.sim"), {}, simPruefen},
    };
    for (const Regel& r : regeln)
        if (r.endung == endung) return &r;
    return nullptr;
}

} // namespace Speicherregeln
