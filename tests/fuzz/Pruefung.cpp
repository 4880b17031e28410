#include "Pruefung.h"

#include "Anzeige.h"
#include "Fuzzbild.h"
#include "Speicherregeln.h"
#include "Vorlagen.h"

#include "app/files/Dispatch.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"

#include <QHash>
#include <QJsonDocument>

#include <cstring>

namespace Pruefung {
namespace {

// The globals an open sets, for a file of `name` in the empty folder Ladeverzeichnis.
void dateiSetzen(const Dateiart& art, const QString& name)
{
    Daten::Dateiname = name;
    Daten::Endung = art.endung;
    Daten::Pfad = Daten::Ladeverzeichnis + name;
    Daten::Ladepfad = Daten::Pfad;
    Daten::neuerDateiname.clear();
}

QString text(const Auszug& auszug)
{
    if (!auszug.fehler.isEmpty()) return QStringLiteral("refused: ") + auszug.fehler;
    return QString::fromUtf8(QJsonDocument(auszug.felder()).toJson(QJsonDocument::Compact));
}

bool dateiUnveraendert(QByteArrayView datei)
{
    return qint64(Daten::Dateilaenge) + 1 == datei.size() &&
           (datei.isEmpty() || std::memcmp(Daten::Puffer, datei.data(), datei.size()) == 0);
}

// One open as the frame does it: a refusal, or what the window shows and the message shown
// over it.
struct Oeffnung
{
    bool abgelehnt = false;
    QString meldung;
    Anzeige anzeige;
};

Oeffnung oeffnen(Editorfenster& fenster)
{
    Oeffnung ergebnis;
    if (const Ergebnis<> gefuellt = fenster.fuellen(); !gefuellt) {
        ergebnis.abgelehnt = true;
        ergebnis.meldung = gefuellt.error();
        return ergebnis;
    }
    // What the frame does once the window is on screen (the profile selects its progress).
    ergebnis.meldung = fenster.angezeigt().value_or(QString());
    ergebnis.anzeige = Anzeigen::aufnehmen(fenster);
    return ergebnis;
}

// The window shows one of the kind's templates first, as it would have shown some file before.
void vorlaufen(const Dateiart& art, Editorfenster& fenster, int nummer)
{
    static QHash<QString, QByteArray> vorlagen;
    const QString schluessel = art.endung + QString::number(nummer);
    if (!vorlagen.contains(schluessel))
        vorlagen.insert(schluessel, Vorlagen::vorlage(art.endung, nummer));
    Fuzzbild::laden(vorlagen.value(schluessel), 0);
    dateiSetzen(art, QStringLiteral("%1Vorlage.%2").arg(5 + nummer).arg(art.endung));
    if (fenster.fuellen()) fenster.angezeigt();
}

struct Speicherung
{
    Speicherergebnis ergebnis;
    QByteArray bytes;
};

Speicherung speichern(Editorfenster& fenster)
{
    Speicherung s{fenster.speichern(), {}};
    if (s.ergebnis.ok()) s.bytes = Fuzzbild::auslesen();
    return s;
}

QString abweichung(const QString& was, const QString& eins, const QString& zwei)
{
    return QStringLiteral("%1 differs:\n%2\n%3").arg(was, eins.left(2000), zwei.left(2000));
}

QString ergebnisText(const Speicherergebnis& e)
{
    return QStringLiteral("%1 %2 %3").arg(int(e.art)).arg(e.meldung, e.neuerDateiname);
}

// The same file with the other tail, opened after the other template: the window shows and
// saves the same.
QString randUnabhaengig(const Dateiart& art, Editorfenster& fenster, QByteArrayView datei,
                        const Oeffnung& erste, const Speicherung& gespeichert)
{
    vorlaufen(art, fenster, 1);
    Fuzzbild::laden(datei, 0xA5);
    dateiSetzen(art, Speicherregeln::regel(art.endung)->dateiname);
    const Oeffnung zweite = oeffnen(fenster);
    const QString anders = QStringLiteral("with another image past the end, after another file, ");
    if (zweite.abgelehnt != erste.abgelehnt || zweite.meldung != erste.meldung)
        return abweichung(anders + QStringLiteral("the message"), erste.meldung, zweite.meldung);
    if (erste.abgelehnt) return {};
    if (const QString d = Anzeigen::vergleichen(erste.anzeige, zweite.anzeige); !d.isEmpty())
        return anders + d;
    const Speicherung nochmal = speichern(fenster);
    if (ergebnisText(nochmal.ergebnis) != ergebnisText(gespeichert.ergebnis))
        return abweichung(anders + QStringLiteral("the save's result"),
                          ergebnisText(gespeichert.ergebnis), ergebnisText(nochmal.ergebnis));
    if (nochmal.bytes != gespeichert.bytes) return anders + QStringLiteral("the save differs");
    return {};
}

// The saved file, opened again under the name it was saved as, shows what was shown.
QString wiederOeffnen(const Dateiart& art, Editorfenster& fenster, const Oeffnung& erste,
                      const Speicherung& gespeichert)
{
    const Speicherregeln::Regel& regel = *Speicherregeln::regel(art.endung);
    // The window last showed this same input, so what it shows does not depend on the inputs
    // before it.
    Fuzzbild::laden(gespeichert.bytes, 0);
    const QString neuerName = gespeichert.ergebnis.neuerDateiname;
    dateiSetzen(art, neuerName.isEmpty() ? regel.dateiname : neuerName);
    const Oeffnung wieder = oeffnen(fenster);
    if (wieder.abgelehnt || wieder.meldung != erste.meldung)
        return QStringLiteral("the saved file opens with the message \"%1\"").arg(wieder.meldung);
    if (const QString d = Anzeigen::vergleichen(erste.anzeige, wieder.anzeige); !d.isEmpty())
        return QStringLiteral("opened again after the save, ") + d;
    return {};
}

} // namespace

QString lesen(const Dateiart& art, QByteArrayView datei)
{
    Daten::Dateiname = Speicherregeln::regel(art.endung)->dateiname;
    if (!Fuzzbild::laden(datei, 0)) return {};
    const Auszug null = art.auszug();
    if (!dateiUnveraendert(datei)) return QStringLiteral("reading changed the file's bytes");
    Fuzzbild::laden(datei, 0xA5);
    const Auszug a5 = art.auszug();
    if (null != a5)
        return abweichung(QStringLiteral("the record with 0x00 and 0xA5 past the end"), text(null),
                          text(a5));
    return {};
}

QString rundlauf(const Dateiart& art, Editorfenster& fenster, QByteArrayView datei)
{
    const Speicherregeln::Regel& regel = *Speicherregeln::regel(art.endung);
    if (datei.size() > Daten::PufferGroesse) return {};
    vorlaufen(art, fenster, 0);
    Fuzzbild::laden(datei, 0);
    dateiSetzen(art, regel.dateiname);
    const Oeffnung erste = oeffnen(fenster);
    if (erste.abgelehnt) return randUnabhaengig(art, fenster, datei, erste, {});

    const Speicherung gespeichert = speichern(fenster);
    if (gespeichert.ergebnis.ok()) {
        const QByteArray alt = datei.toByteArray();
        if (const QString d = regel.pruefen(alt, gespeichert.bytes, regel.dateiname,
                                            gespeichert.ergebnis.neuerDateiname);
            !d.isEmpty())
            return QStringLiteral("a save without edits: ") + d;
        // As the frame does after writing, then the user saves once more.
        fenster.geschrieben(Daten::Ladeverzeichnis + (gespeichert.ergebnis.neuerDateiname.isEmpty()
                                                          ? regel.dateiname
                                                          : gespeichert.ergebnis.neuerDateiname));
        const Speicherung zweite = speichern(fenster);
        if (ergebnisText(zweite.ergebnis) != ergebnisText(gespeichert.ergebnis))
            return abweichung(QStringLiteral("the second save's result"),
                              ergebnisText(gespeichert.ergebnis), ergebnisText(zweite.ergebnis));
        if (zweite.bytes != gespeichert.bytes)
            return QStringLiteral("a second save without edits changed the file again");
    }
    if (const QString d = randUnabhaengig(art, fenster, datei, erste, gespeichert); !d.isEmpty())
        return d;
    if (!gespeichert.ergebnis.ok()) return {};
    return wiederOeffnen(art, fenster, erste, gespeichert);
}

} // namespace Pruefung
