/*
 * Turns files into JSON text. Both ways of printing get their record from lesen, which opens the
 * file through a Dokument and then lets its kind read the image buffer that opening filled. One
 * path gives indented JSON; any other number goes through Stapel, which passes on output and
 * messages file by file and returns the refused paths.
 */
#include "app/cli/Auszugsausgabe.h"

#include "app/cli/Stapel.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Dokument.h"
#include "base/Felder.h"
#include "base/Meldung.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Auszugsausgabe {

Auszug lesen(const QString& pfad, const std::vector<Dateiart>& tabelle)
{
    // The kind is found by extension alone, before the file is opened; one that has no auszug
    // function is refused like an unknown one.
    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    if (!art || !art->auszug)
        return Fehlschlag(QCoreApplication::translate("Auszugsausgabe", "Unknow File Type!"));
    Dokument dokument(tabelle);
    // A dump never saves: it has nothing to remember of the file. The window's words, and why,
    // which the window shows below them.
    if (const Ergebnis<const Dateiart*> geoeffnet =
            dokument.pfadOeffnen(pfad, Dokument::Zweck::NurLesen);
        !geoeffnet)
        return Fehlschlag(QCoreApplication::translate("Auszugsausgabe", "Can not open the File!") +
                          QStringLiteral(" (") + geoeffnet.error() + u')');
    // The buffer is reached through Daten::Bild, not through dokument, so the record may only be
    // taken once pfadOeffnen has succeeded.
    return art->auszug(Daten::Bild::puffer());
}

int ausgeben(const QString& pfad, QTextStream& aus, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    const Auszug auszug = lesen(pfad, tabelle);
    if (!auszug) {
        fehler << Meldung::dateiUndGrund(pfad, auszug.error()) << '\n';
        return 1;
    }
    aus << QString::fromUtf8(
        Felder::jsonText(QJsonDocument(auszug->felder()), QJsonDocument::Indented));
    return 0;
}

int ausgeben(const QStringList& pfade, QTextStream& aus, QTextStream& fehler, bool terminal,
             const std::vector<Dateiart>& tabelle)
{
    if (pfade.size() == 1) return ausgeben(pfade.first(), aus, fehler, tabelle);
    // The true asks Stapel to put the path before each message line, so the lambda writes the bare
    // reason, without dateiUndGrund.
    const QStringList abgelehnt = Stapel::durchlaufen(
        pfade, aus, fehler, {true, terminal},
        [&tabelle](const QString& pfad, QTextStream& zeile, QTextStream& meldung) {
            const Auszug auszug = lesen(pfad, tabelle);
            if (!auszug) {
                meldung << auszug.error() << '\n';
                return false;
            }
            QJsonObject felder = auszug->felder();
            felder.insert(QStringLiteral("file"), pfad);
            zeile << QString::fromUtf8(
                         Felder::jsonText(QJsonDocument(felder), QJsonDocument::Compact))
                  << '\n';
            return true;
        });
    Stapel::abgelehnteNennen(abgelehnt, fehler);
    return abgelehnt.isEmpty() ? 0 : 1;
}

} // namespace Auszugsausgabe
