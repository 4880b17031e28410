#include "app/cli/Stapel.h"

#include "app/cli/Fortschritt.h"

#include <QCoreApplication>
#include <QTextStream>

namespace Stapel {

QStringList durchlaufen(const QStringList& dateien, QTextStream& aus, QTextStream& fehler, Art art,
                        const Einzeln& einzeln)
{
    QStringList abgelehnt;
    Fortschritt fortschritt(dateien.size(), fehler, art.terminal);
    QString ausgabe;
    QString meldungen;
    for (const QString& datei : dateien) {
        ausgabe.clear();
        meldungen.clear();
        QTextStream eigeneAusgabe(&ausgabe);
        QTextStream eigeneMeldungen(&meldungen);
        if (!einzeln(datei, eigeneAusgabe, eigeneMeldungen)) abgelehnt << datei;
        eigeneAusgabe.flush();
        eigeneMeldungen.flush();
        // Windows closed for this file go now, not at the end of the run: memory stays that of
        // one file however many there are.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        fortschritt.beiseite();
        aus << ausgabe;
        // The count goes on the terminal the output may share: the output must be there first.
        if (fortschritt.sichtbar()) aus.flush();
        if (art.vorsatz) {
            if (meldungen.endsWith(u'\n')) meldungen.chop(1);
            if (!meldungen.isEmpty())
                for (const QString& zeile : meldungen.split(u'\n'))
                    fehler << datei << ": " << zeile << '\n';
        } else {
            fehler << meldungen;
        }
        fortschritt.weiter();
    }
    return abgelehnt;
}

void abgelehnteNennen(const QStringList& abgelehnt, QTextStream& fehler)
{
    for (const QString& datei : abgelehnt)
        fehler << QCoreApplication::translate("Stapel", "refused: %1").arg(datei) << '\n';
}

} // namespace Stapel
