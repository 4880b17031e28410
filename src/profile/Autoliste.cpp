#include "profile/Autoliste.h"

#include "base/Textfeld.h"

AutoDaten Autoliste[AutolisteGroesse];
int Autoanzahl = 0;

namespace Autosatz {

qint64 laenge(const unsigned char* satz, qint64 verfuegbar)
{
    if (verfuegbar < ZaehlerB + 1) return -1;
    return Kopf + 8 * (qint64(satz[ZaehlerA]) + qint64(satz[ZaehlerB]));
}

namespace {
QString feldLesen(const AutoDaten& eintrag, Feld feld)
{
    return ::Textfeld::lesen(eintrag.Satz, AutoDaten::SatzGroesse, feld.offset, feld.breite);
}
} // namespace

void texteLesen(AutoDaten& eintrag)
{
    eintrag.LangerName = feldLesen(eintrag, LangerName);
    eintrag.KurzerName = feldLesen(eintrag, KurzerName);
    eintrag.Texturen = feldLesen(eintrag, Texturen);
    eintrag.Fahreigenschaften = feldLesen(eintrag, Fahreigenschaften);
}

void textSchreiben(AutoDaten& eintrag, Feld feld, const QString& text)
{
    ::Textfeld::schreiben(eintrag.Satz, AutoDaten::SatzGroesse, feld.offset, text,
                          ::Textfeld::Abschluss::Aufgefuellt, feld.breite);
}

} // namespace Autosatz
