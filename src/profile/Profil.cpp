/*
 * Reads and rewrites the open profile in the global Puffer. The read is a chain: find the marker,
 * take the cars that follow it, then the money, picture and end of the name, each step starting
 * where the last one ended. The positions found are what neuAufbauen needs to assemble a new file,
 * and a rebuild makes the old ones stale. Mission progress lies at fixed offsets ahead of the
 * marker and is read and written separately.
 */
#include "profile/Profil.h"

#include <QCoreApplication>

#include "base/Bytefeld.h"
#include "base/Textfeld.h"
#include "base/Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Profil {

using namespace Daten;

namespace {

constexpr qint64 ErsterBlock = 245;
constexpr qint64 Blocklaenge = 240;

// Missions count from 1: the first block starts at 245, the 34th at 245 + 240 * 33 = 8165.
qint64 blockBeginn(int mission)
{
    return ErsterBlock + Blocklaenge * (mission - 1);
}

// The bytes a completed mission carries from the start of its block.
struct Abschluss
{
    unsigned char bytes[7];
    int anzahl;
};

// Row mission - 1 belongs to a mission. The count is needed because the initialiser fills the
// unused bytes with zeros, which look like data.
constexpr Abschluss Abschluesse[Missionen] = {
    {{1, 0, 30, 6}, 4},
    {{1, 0, 194, 5}, 4},
    {{1, 0, 76, 6}, 4},
    {{1, 0, 112, 3}, 4},
    {{1, 0, 156, 6, 2}, 5},
    {{1, 0, 16, 23, 5}, 5},
    {{1, 0, 108, 11, 0, 0, 1}, 7},
    {{1, 0, 34, 14}, 4},
    {{1, 0, 76, 41, 1}, 5},
    {{1, 0, 22, 59}, 4},
    {{1, 0, 182, 7}, 4},
    {{1, 0, 176, 55, 3}, 5},
    {{1, 0, 150, 14}, 4},
    {{1, 0, 86, 36, 4}, 5},
    {{1, 0, 192, 16, 10}, 5},
    {{1, 0, 186, 46, 13}, 5},
    {{1, 0, 128, 9}, 4},
    {{1, 0, 50, 51, 26}, 5},
    {{1, 0, 118, 9}, 4},
    {{1, 0, 132, 51}, 4},
    {{1, 0, 188, 92, 10}, 5},
    {{1, 0, 26, 10}, 4},
    {{1, 0, 106, 53, 14}, 5},
    {{1, 0, 106, 8}, 4},
    {{1, 0, 10, 52, 19}, 5},
    {{1, 0, 16, 9, 5}, 5},
    {{1, 0, 196, 11}, 4},
    {{1, 0, 64, 9}, 4},
    {{1, 0, 10, 44, 9}, 5},
    {{1, 0, 110, 10}, 4},
    {{1, 0, 16, 47}, 4},
    {{1, 0, 196, 56, 12}, 5},
    {{1, 0, 64, 37, 2}, 5},
    {{1, 0, 148, 50, 7}, 5},
};

// Three values in earlier blocks that follow whether missions 13, 23 and 34 are completed.
struct Folgewert
{
    qint64 offset;
    int mission;
    unsigned char offen[4];
};

// Each offset lies 20 bytes into the block before its mission: block 12 starts at 2885, so 2905
// goes with mission 13. That is behind the first 5 or 7 bytes rewritten per block, so the two
// kinds of writes do not overlap.
constexpr Folgewert Folgewerte[] = {
    {2905, 13, {119, 12, 0, 0}},
    {5305, 23, {14, 13, 0, 0}},
    {7945, 34, {167, 13, 0, 0}},
};

void schreiben(unsigned char* bild, qint64 groesse, qint64 offset, const unsigned char* bytes,
               qint64 anzahl)
{
    // A write that does not fit completely is left out, so a short file gets no half value.
    if (offset >= 0 && offset + anzahl <= groesse)
        std::memcpy(bild + offset, bytes, size_t(anzahl));
}

const QByteArray& marke()
{
    // The length is given since the text starts with a zero byte, at which a plain C string would
    // end: 1 + 10 + 1 bytes.
    static const QByteArray bytes("\0PlayerInfo\0", 12);
    return bytes;
}

qint64 dateigroesse()
{
    return qint64(Dateilaenge) + 1;
}

} // namespace

QList<std::pair<qint64, int>> missionsbytes()
{
    QList<std::pair<qint64, int>> orte;
    for (int mission = 1; mission <= Missionen; ++mission)
        orte.append({blockBeginn(mission), mission == 7 ? 7 : 5});
    for (const Folgewert& wert : Folgewerte)
        orte.append({wert.offset, 4});
    return orte;
}

int fortschrittLesen()
{
    for (int mission = 1; mission <= Missionen; ++mission) {
        const qint64 flagge = blockBeginn(mission);
        // Counts the unbroken run from mission 1: with 1 to 4 set and 5 clear the result is 4,
        // even if 6 is set. A file that ends before a flag ends the run too.
        if (!inDatei(flagge, 1) || Puffer[flagge] == 0) return mission - 1;
    }
    return Missionen;
}

qint64 markeSuchen()
{
    if (dateigroesse() <= 0) return -1;
    const QByteArrayView datei(reinterpret_cast<const char*>(Puffer), dateigroesse());
    const qsizetype fund = datei.indexOf(marke());
    return fund < 0 ? -1 : fund + marke().size();
}

Ergebnis<qint64> autosLesen(Autotabelle& autos, qint64 posAnzahl)
{
    autos.leeren();
    if (!inDatei(posAnzahl, 4))
        return Fehlschlag(QCoreApplication::translate("Profil", "the car count lies past the end"));
    // One byte of the four is the count, so it is 0 to 255; the records start after all four.
    const int anzahl = Puffer[posAnzahl];
    qint64 p = posAnzahl + 4;
    for (int i = 0; i < anzahl; ++i) {
        const qint64 laenge = Autosatz::laenge(Puffer + p, dateigroesse() - p);
        if (laenge < 0 || laenge > AutoDaten::SatzGroesse || !inDatei(p, laenge))
            return Fehlschlag(
                QCoreApplication::translate("Profil", "car %1 does not fit its entry or the file")
                    .arg(i + 1));
        AutoDaten eintrag;
        eintrag.Satz = QByteArray(reinterpret_cast<const char*>(Puffer + p), laenge);
        Autosatz::texteLesen(eintrag);
        // On failure the cars read so far stay in the table, so a caller must not use it then.
        if (const Ergebnis<int> angehaengt = autos.anhaengen(eintrag); !angehaengt)
            return Fehlschlag(angehaengt.error());
        p += laenge;
    }
    return p;
}

Ergebnis<Werte> werteLesen(qint64 posGeld)
{
    if (!inDatei(posGeld, 8))
        return Fehlschlag(QCoreApplication::translate("Profil", "the money lies past the end"));
    Werte werte;
    werte.geld = *Bytefeld::lesen<quint32>(posGeld);
    werte.bild = Puffer[posGeld + 4];
    const unsigned char* ende = Puffer + dateigroesse();
    // The name starts 8 bytes in: 4 of money, 1 of picture, 3 that are not read here. With posGeld
    // 9000 and the name Max, the zero byte is at 9011 and posRest becomes 9012.
    const unsigned char* null =
        std::find(static_cast<const unsigned char*>(Puffer + posGeld + 8), ende, 0);
    if (null == ende)
        return Fehlschlag(QCoreApplication::translate("Profil", "the name has no end"));
    werte.posRest = (null - Puffer) + 1;
    return werte;
}

Ergebnis<Befund> lesen(Autotabelle& autos)
{
    Befund befund;
    autos.leeren();
    const qint64 posAnzahl = markeSuchen();
    // No marker is not a failure: the table is empty and the Lage incomplete, which callers test
    // with vollstaendig().
    if (posAnzahl < 0) return befund;
    // A save writes the mission bytes before anything else: a marker there would be lost.
    if (posAnzahl - marke().size() < MissionenEnde)
        return Fehlschlag(
            QCoreApplication::translate("Profil", "the marker lies among the mission blocks"));
    const Ergebnis<qint64> posGeld = autosLesen(autos, posAnzahl);
    if (!posGeld) return Fehlschlag(posGeld.error());
    const Ergebnis<Werte> werte = werteLesen(*posGeld);
    if (!werte) return Fehlschlag(werte.error());
    befund.werte = *werte;
    befund.lage = {posAnzahl, *posGeld, werte->posRest};
    return befund;
}

void missionenSchreiben(int fortschritt)
{
    missionenSchreiben(Puffer, std::min(dateigroesse(), PufferGroesse), fortschritt);
}

void missionenSchreiben(unsigned char* bild, qint64 groesse, int fortschritt)
{
    static constexpr unsigned char nullen[7] = {};
    static constexpr unsigned char erledigt[4] = {255, 255, 255, 255};
    // The reset comes first, so going from 20 back to 5 clears missions 6 to 20 as well. Writing
    // the completed ones must come second, or the reset would wipe them.
    for (int mission = 1; mission <= Missionen; ++mission)
        schreiben(bild, groesse, blockBeginn(mission), nullen, mission == 7 ? 7 : 5);
    for (const Folgewert& wert : Folgewerte)
        schreiben(bild, groesse, wert.offset, wert.offen, 4);
    for (int mission = 1; mission <= std::min(fortschritt, Missionen); ++mission) {
        const Abschluss& abschluss = Abschluesse[mission - 1];
        schreiben(bild, groesse, blockBeginn(mission), abschluss.bytes, abschluss.anzahl);
        for (const Folgewert& wert : Folgewerte)
            if (wert.mission == mission) schreiben(bild, groesse, wert.offset, erledigt, 4);
    }
}

QString passtNicht()
{
    return QCoreApplication::translate("Profil", "the profile does not fit in memory");
}

Ergebnis<Lage> neuAufbauen(const Autotabelle& autos, const Lage& lage,
                           const QList<bool>& angekreuzt, std::optional<quint32> geld, int bild,
                           const std::optional<QString>& name)
{
    // PosRest must lie beyond PosGeld + 8, as even an empty name has its zero byte. The reads and
    // lengths below rely on these checks.
    if (!lage.vollstaendig() || !inDatei(lage.PosAnzahl, 4) || !inDatei(lage.PosGeld, 8) ||
        lage.PosRest <= lage.PosGeld + 8 || lage.PosRest > dateigroesse())
        return Fehlschlag(
            QCoreApplication::translate("Profil", "nothing says where the profile's parts lie"));
    // The name with its zero byte.
    const QByteArray nameBytes =
        name ? Textfeld::kodieren(*name).append('\0')
             : QByteArray(reinterpret_cast<const char*>(Puffer + lage.PosGeld + 8),
                          lage.PosRest - lage.PosGeld - 8);
    const quint32 geldWert = geld.value_or(*Bytefeld::lesen<quint32>(lage.PosGeld));
    const int anzahlAutos = std::min<int>(autos.Autoanzahl(), int(angekreuzt.size()));

    qint64 neueLaenge = lage.PosAnzahl + 4 + 8 + nameBytes.size() + (dateigroesse() - lage.PosRest);
    for (int i = 0; i < anzahlAutos; ++i)
        if (angekreuzt[i]) neueLaenge += autos.Autoliste(i).Satz.size();
    if (neueLaenge > PufferGroesse) return Fehlschlag(passtNicht());

    // The new file is assembled beside the image, which it is read from, and only as long as
    // it is.
    std::vector<unsigned char> neu(static_cast<size_t>(neueLaenge));
    unsigned char* const Puffer2 = neu.data();
    std::memcpy(Puffer2, Puffer, size_t(lage.PosAnzahl + 4));
    qint64 w = lage.PosAnzahl + 4;
    int anzahl = 0;
    for (int i = 0; i < anzahlAutos; ++i) {
        if (!angekreuzt[i]) continue;
        const AutoDaten& eintrag = autos.Autoliste(i);
        std::memcpy(Puffer2 + w, eintrag.Satz.constData(), size_t(eintrag.Satz.size()));
        w += eintrag.Satz.size();
        ++anzahl;
    }
    // The other three count bytes stay as copied from the old file.
    Puffer2[lage.PosAnzahl] = static_cast<unsigned char>(anzahl);

    const qint64 posGeld = w;
    Bytefeld::inBytes<quint32>(geldWert, Puffer2 + w);
    w += 4;
    Puffer2[w++] = static_cast<unsigned char>(bild);
    std::memcpy(Puffer2 + w, Puffer + lage.PosGeld + 5, 3);
    w += 3;
    std::memcpy(Puffer2 + w, nameBytes.constData(), size_t(nameBytes.size()));
    w += nameBytes.size();
    const qint64 posRest = w;
    const qint64 rest = dateigroesse() - lage.PosRest;
    std::memcpy(Puffer2 + w, Puffer + lage.PosRest, size_t(rest));
    w += rest;

    // Up to here Puffer was only read, so the failures above leave it untouched. Dateilaenge is
    // the index of the last byte, hence w - 1.
    std::memcpy(Puffer, Puffer2, size_t(w));
    Dateilaenge = qint32(w - 1);
    return Lage{lage.PosAnzahl, posGeld, posRest};
}

QString nameAusDateiname(const QString& dateiname)
{
    const QString rest = dateiname.mid(1);
    // 3Max.sav gives Max; without a dot indexOf is -1 and left then returns the whole rest.
    return rest.left(rest.indexOf(QLatin1Char('.')));
}

QString nameBereinigen(const QString& name)
{
    // A dot ends the name when the file is opened again.
    static const QString verboten = QStringLiteral("\\/:*?\"<>|.");
    QString sauber;
    // Going by code points keeps a surrogate pair together, so it is judged as one character.
    for (char32_t zeichen : name.toUcs4()) {
        const QString text = QString::fromUcs4(&zeichen, 1);
        const bool steuerzeichen = zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0x9F);
        // The code page writes "?" for what it lacks, so a name with such a character would
        // change between the box, the file name and the file.
        const bool fehltImCodepage = Textfeld::kodieren(text) == "?";
        if (steuerzeichen || fehltImCodepage || verboten.contains(text)) continue;
        sauber += text;
    }
    // Cut last, so dropped characters do not count: ab:cdefghij becomes abcdefgh.
    return Textfeld::speicherbar(sauber, NameHoechstens);
}

Geld geldAusText(const QString& text)
{
    const QString hoechstens = QString::number(GeldHoechstens);
    // The maximum has 10 digits, so 11 characters or more are taken as the maximum without
    // parsing.
    const QString gelesen = text.size() >= 11 ? hoechstens : text;
    const auto zahl = Zahltext::zahl(gelesen);
    if (!zahl) return {0, QStringLiteral("0")};
    if (*zahl > double(GeldHoechstens)) return {GeldHoechstens, hoechstens};
    // A fraction is cut off and a negative number stored as 0, while the text to show stays as it
    // was.
    return {*zahl <= 0 ? 0 : quint32(std::trunc(*zahl)), gelesen};
}

} // namespace Profil
