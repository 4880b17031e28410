#include "app/cli/Aenderungslauf.h"

#include "app/cli/Aenderungen.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Dispatch.h"
#include "app/files/Dokument.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"
#include "base/Plattform.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>

#include <memory>
#include <optional>

namespace Aenderungslauf {
namespace {

std::optional<QJsonObject> aenderungenLesen(const QString& datei, QTextStream& fehler)
{
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) {
        fehler << datei << ": cannot be read\n";
        return std::nullopt;
    }
    QJsonParseError lesefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(quelle.readAll(), &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError) {
        fehler << datei << ": malformed JSON at character " << lesefehler.offset << ": "
               << lesefehler.errorString() << '\n';
        return std::nullopt;
    }
    if (!dokument.isObject()) {
        fehler << datei << ": expected a JSON object\n";
        return std::nullopt;
    }
    return dokument.object();
}

void zeilenAusgeben(const QStringList& zeilen, QTextStream& fehler)
{
    for (const QString& zeile : zeilen)
        fehler << zeile << '\n';
}

// FILE's window, filled from the image as Open fills it, though never shown; none when it
// refuses the file.
std::unique_ptr<Editorfenster> fensterOeffnen(const Dateiart& art)
{
    std::unique_ptr<Editorfenster> fenster =
        Editorfenster::oeffnen(art.erzeugen(), Daten::Dateiname, nullptr);
    if (fenster) fenster->gezeigt(nullptr);
    return fenster;
}

// What the window stored, for Save: the new name it asks for, or why nothing is written. The
// window stores what its rules allow, some of which its own reader refuses (eleven gears): such
// a file is not written.
Ergebnis<QString> gespeichert(Editorfenster& fenster, const Dateiart& art,
                              const QList<Aenderungen::Aenderung>& aenderungen)
{
    const Speicherergebnis ergebnis = fenster.speichern();
    // The box a refusal is about is, to a script, the key it gave.
    if (!ergebnis.ok())
        return Fehlschlag(ergebnis.meldungMit([&fenster](const QString& box) {
            const QObject* steuerelement = fenster.findChild<QObject*>(box);
            const Felder::Ort ort = steuerelement ? fenster.ort(steuerelement) : Felder::Ort{};
            return ort.leer() ? box : Felder::schluessel(ort);
        }));
    const Auszug wieder = art.auszug();
    if (wieder.satz) return ergebnis.neuerDateiname;
    QStringList schluessel;
    for (const Aenderungen::Aenderung& a : aenderungen)
        schluessel << a.schluessel;
    return Fehlschlag(schluessel.join(QStringLiteral(", ")) +
                      QStringLiteral(": the editor could not open the file again: ") +
                      wieder.fehler);
}

// Opens FILE in an unseen window, puts the changes into it and saves as the frame's Save does;
// true when saved.
bool speichern(const QString& pfad, const Dateiart& art, const Felder::Beschreibung& beschreibung,
               const QList<Aenderungen::Aenderung>& aenderungen, QTextStream& fehler,
               const std::vector<Dateiart>& tabelle)
{
    // No user answers the window's messages: each is printed, and a question whether to
    // replace a file another program changed is answered No.
    const Meldung::OhneBenutzer ohneBenutzer(fehler);
    Dokument dokument(tabelle);
    if (const Ergebnis<const Dateiart*> geoeffnet = dokument.pfadOeffnen(pfad); !geoeffnet) {
        Meldung::zeigen(nullptr, QStringLiteral("Can not open the File!"), QStringLiteral("Error!"),
                        Meldung::dateiUndGrund(pfad, geoeffnet.error()));
        return false;
    }
    // A file the window refuses, or shows with a warning, is not changed.
    const std::unique_ptr<Editorfenster> fenster = fensterOeffnen(art);
    if (!fenster || ohneBenutzer.meldungen() > 0) return false;
    if (const Ergebnis<> eingetragen = Aenderungen::eintragen(*fenster, beschreibung, aenderungen);
        !eingetragen) {
        fehler << eingetragen.error() << '\n';
        return false;
    }
    const Dokument::Speicherung speicherung =
        dokument.speichern(&art, gespeichert(*fenster, art, aenderungen),
                           [](const QString& frage) { return Meldung::jaNein(nullptr, frage); });
    for (const QString& meldung : speicherung.meldungen)
        Meldung::zeigen(nullptr, meldung);
    return speicherung.geschrieben;
}

} // namespace

int ausfuehren(int argc, char* argv[], const QString& aenderungsdatei, const QString& pfad,
               QTextStream& fehler)
{
    // The window is never shown, so no display is needed.
    Plattform::ohneAnzeige();
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    return anwenden(aenderungsdatei, pfad, fehler);
}

int anwenden(const QString& aenderungsdatei, const QString& pfad, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    const std::optional<QJsonObject> gegeben = aenderungenLesen(aenderungsdatei, fehler);
    if (!gegeben) return 1;
    const Auszug vorher = Auszugsausgabe::lesen(pfad, tabelle);
    if (!vorher.satz) {
        // A file another program holds without sharing cannot even be read; what failed, to
        // the caller and in the window's words, is the save it asked for.
        if (Plattform::vonAnderemGehalten(pfad))
            fehler << Dokument::speicherfehlerMeldung(pfad, Dateizugriff::grund(pfad, {})) << '\n';
        else
            fehler << Meldung::dateiUndGrund(pfad, vorher.fehler) << '\n';
        return 1;
    }
    const Aenderungen::Pruefung pruefung = Aenderungen::pruefen(*gegeben, vorher);
    zeilenAusgeben(pruefung.fehler, fehler);
    if (!pruefung.fehler.isEmpty()) return 1;
    // Nothing differs: the file is left as it is, without even a backup.
    if (pruefung.aenderungen.isEmpty()) return 0;

    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    const Felder::Beschreibung& beschreibung = vorher.satz->beschreibung();
    if (!speichern(pfad, *art, beschreibung, pruefung.aenderungen, fehler, tabelle)) return 1;
    const Auszug nachher = Auszugsausgabe::lesen(Daten::Pfad, tabelle);
    zeilenAusgeben(Aenderungen::abweichungen(beschreibung, pruefung.aenderungen, nachher.felder()),
                   fehler);
    return 0;
}

} // namespace Aenderungslauf
