/*
 * Keeps one table row per file kind and answers lookups and builds user-visible texts from such
 * rows. The window, excerpt and field functions sit in the rows as plain pointers, so naming a
 * kind here runs none of them. The other functions work on whichever table they are handed, which
 * lets a caller such as Dokument search its own copy.
 */
#include "app/files/Dispatch.h"

#include "driving/Sim.h"
#include "profile/Sav.h"
#include "records/Trk.h"
#include "replay/Rpl.h"

#include <QCoreApplication>
#include <QStringList>

namespace Dispatch {

// Built on the first call and shared from then on. The captions are only marked for translation
// here, so the language in force at that first call does not stick to them.
const std::vector<Dateiart>& tabelle()
{
    // In the order Close closes their windows.
    static const std::vector<Dateiart> zeilen = {
        {.endung = QStringLiteral("trk"),
         .fenster = QStringLiteral("Rekord"),
         .filtertitel = QStringLiteral(QT_TRANSLATE_NOOP("Dispatch", "Records")),
         .erzeugen = TrkNeuesFenster,
         .speichertZuerst = true,
         .auszug = TrkAuszug,
         .felder = TrkBeschreibung},
        {.endung = QStringLiteral("rpl"),
         .fenster = QStringLiteral("Replay"),
         .filtertitel = QStringLiteral(QT_TRANSLATE_NOOP("Dispatch", "Replays")),
         .erzeugen = RplNeuesFenster,
         .speichertZuerst = true,
         .auszug = RplAuszug,
         .felder = RplBeschreibung},
        {.endung = QStringLiteral("sav"),
         .fenster = QStringLiteral("SaveGames"),
         .filtertitel = QStringLiteral(QT_TRANSLATE_NOOP("Dispatch", "Saved Games")),
         .erzeugen = SavNeuesFenster,
         .benenntUm = true,
         .auszug = SavAuszug,
         .felder = SavBeschreibung},
        {.endung = QStringLiteral("sim"),
         .fenster = QStringLiteral("SIMs"),
         .filtertitel =
             QStringLiteral(QT_TRANSLATE_NOOP("Dispatch", "Car-Drivingproperties-Files")),
         .erzeugen = SimNeuesFenster,
         .speichertZuerst = true,
         .auszug = SimAuszug,
         .felder = SimBeschreibung},
    };
    return zeilen;
}

// The match is case-sensitive and without a dot, which fits the lower-case result of
// Dateizugriff::endung. The pointer leads into `tabelle` and holds only as long as that vector
// lives unchanged.
const Dateiart* suchen(const std::vector<Dateiart>& tabelle, const QString& endung)
{
    for (const Dateiart& art : tabelle)
        if (art.endung == endung) return &art;
    return nullptr;
}

QString filterliste(const std::vector<Dateiart>& tabelle)
{
    QStringList muster;
    for (const Dateiart& art : tabelle)
        muster << QStringLiteral("*.") + art.endung;
    // Semicolons join patterns within one filter, as in "*.trk;*.rpl", while "|" separates
    // captions from patterns.
    const QString alle = muster.join(u';');
    QString liste =
        QCoreApplication::translate("Dispatch", "All available Formats (%1)").arg(alle) + u'|' +
        alle;
    // The row keeps its caption in English; the dialog shows it in the language in force.
    for (const Dateiart& art : tabelle)
        liste += u'|' +
                 QCoreApplication::translate("Dispatch", art.filtertitel.toUtf8().constData()) +
                 QStringLiteral(" (*.") + art.endung + QStringLiteral(")|*.") + art.endung;
    return liste;
}

QString endungen(const std::vector<Dateiart>& tabelle, const QString& und)
{
    QStringList namen;
    for (const Dateiart& art : tabelle)
        namen << u'.' + art.endung;
    // None gives an empty text and one stands alone; takeLast below needs a filled list.
    if (namen.size() < 2) return namen.join(QString());
    const QString letzte = namen.takeLast();
    return namen.join(QStringLiteral(", ")) + u' ' + und + u' ' + letzte;
}

} // namespace Dispatch
