/*
 * Reads and writes the texts of a car record at fixed offsets and works out the record's length
 * from its two counts.
 */
#include "profile/Autoliste.h"

#include "base/Textfeld.h"

namespace Autosatz {

std::optional<qint64> laenge(const unsigned char* satz, qint64 verfuegbar)
{
    // Byte 1884 is the last one read, so 1885 bytes must be there.
    if (verfuegbar < ZaehlerB + 1) return std::nullopt;
    // Counts 2 and 3 give 1888 + 8 * 5 = 1928. Two counts of 255 give 5968, more than SatzGroesse,
    // so the result still needs checking against that limit.
    return Kopf + 8 * (qint64(satz[ZaehlerA]) + qint64(satz[ZaehlerB]));
}

QString textLesen(const AutoDaten& eintrag, Feld feld)
{
    return ::Textfeld::lesen(reinterpret_cast<const unsigned char*>(eintrag.Satz.constData()),
                             eintrag.Satz.size(), feld.offset, feld.breite);
}

AutoDaten eintrag(QByteArray satz)
{
    AutoDaten eintrag;
    eintrag.Satz = std::move(satz);
    eintrag.LangerName = textLesen(eintrag, LangerName);
    eintrag.KurzerName = textLesen(eintrag, KurzerName);
    eintrag.Texturen = textLesen(eintrag, Texturen);
    eintrag.Fahreigenschaften = textLesen(eintrag, Fahreigenschaften);
    return eintrag;
}

// Changes only the record; the entry's own copy of the text, such as LangerName, stays as it was.
void textSchreiben(AutoDaten& eintrag, Feld feld, const QString& text)
{
    // data() detaches: a catalogue car gets its own copy of the record here.
    ::Textfeld::schreiben(reinterpret_cast<unsigned char*>(eintrag.Satz.data()),
                          eintrag.Satz.size(), feld.offset, text,
                          ::Textfeld::Abschluss::Aufgefuellt, feld.breite);
}

} // namespace Autosatz
