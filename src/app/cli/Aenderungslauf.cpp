#include "app/cli/Aenderungslauf.h"

#include "app/cli/Aenderungen.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/cli/Stapel.h"
#include "app/files/Dateizugriff.h"
#include "app/files/Dispatch.h"
#include "app/files/Dokument.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"
#include "base/Plattform.h"
#include "base/Sprache.h"
#include "base/Vergleich.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>

#include <memory>
#include <optional>

namespace Aenderungslauf {
namespace {

// The changes as one JSON object, from the file or, for "-", from standard input, which a pipe
// can give only once: they are read before the first FILE.
std::optional<QJsonObject> aenderungenLesen(const QString& datei, QTextStream& fehler)
{
    const bool eingabe = datei == QLatin1String("-");
    const QString name =
        eingabe ? QCoreApplication::translate("Aenderungslauf", "standard input") : datei;
    QFile quelle;
    const bool offen = eingabe ? quelle.open(stdin, QIODevice::ReadOnly)
                               : (quelle.setFileName(datei), quelle.open(QIODevice::ReadOnly));
    if (!offen) {
        fehler << QCoreApplication::translate("Aenderungslauf", "%1: cannot be read").arg(name)
               << '\n';
        return std::nullopt;
    }
    const QByteArray text = quelle.readAll();
    QJsonParseError lesefehler;
    QJsonDocument dokument = QJsonDocument::fromJson(text, &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError) {
        fehler << QCoreApplication::translate("Aenderungslauf",
                                              "%1: malformed JSON at character %2: %3")
                      .arg(name)
                      .arg(lesefehler.offset)
                      .arg(lesefehler.errorString())
               << '\n';
        return std::nullopt;
    }
    if (const std::optional<qsizetype> stelle = Felder::rohesSteuerzeichen(text)) {
        fehler << QCoreApplication::translate(
                      "Aenderungslauf",
                      "%1: malformed JSON at character %2: a control character inside a string "
                      "must be escaped")
                      .arg(name, QString::number(*stelle))
               << '\n';
        return std::nullopt;
    }
    // A byte order mark at the start is taken, as Qt's reader takes it: editors on Windows
    // write one before UTF-8. The text is read again only to keep the sign of a -0.
    dokument = QJsonDocument::fromJson(Felder::negativeNullenBewahren(text));
    if (!dokument.isObject()) {
        fehler
            << QCoreApplication::translate("Aenderungslauf", "%1: expected a JSON object").arg(name)
            << '\n';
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
    if (!ergebnis)
        return Fehlschlag(ergebnis.meldungMit([&fenster](const QString& box) {
            const QObject* steuerelement = fenster.findChild<QObject*>(box);
            const Felder::Ort ort = steuerelement ? fenster.ort(steuerelement) : Felder::Ort{};
            return ort.leer() ? box : Felder::schluessel(ort);
        }));
    const Auszug wieder = art.auszug(Daten::Bild::puffer());
    if (wieder) return *ergebnis;
    QStringList schluessel;
    for (const Aenderungen::Aenderung& a : aenderungen)
        schluessel << a.schluessel;
    return Fehlschlag(schluessel.join(QStringLiteral(", ")) +
                      QCoreApplication::translate("Aenderungslauf",
                                                  ": the editor could not open the file again: ") +
                      wieder.error());
}

// Opens FILE in an unseen window and puts the changes into it as a user would; none when the
// file cannot be opened, the window refuses it or shows it with a warning, or a change finds
// no control (said on `fehler`).
std::unique_ptr<Editorfenster> eingetragen(Dokument& dokument, const QString& pfad,
                                           const Dateiart& art,
                                           const Felder::Beschreibung& beschreibung,
                                           const QList<Aenderungen::Aenderung>& aenderungen,
                                           const Meldung::OhneBenutzer& ohneBenutzer,
                                           QTextStream& fehler)
{
    if (const Ergebnis<const Dateiart*> geoeffnet = dokument.pfadOeffnen(pfad); !geoeffnet) {
        Meldung::zeigen(nullptr,
                        QCoreApplication::translate("Aenderungslauf", "Can not open the File!"),
                        QCoreApplication::translate("Aenderungslauf", "Error!"),
                        Meldung::dateiUndGrund(pfad, geoeffnet.error()));
        return nullptr;
    }
    // A file the window refuses, or shows with a warning, is not changed.
    std::unique_ptr<Editorfenster> fenster = fensterOeffnen(art);
    if (!fenster || ohneBenutzer.meldungen() > 0) return nullptr;
    if (const Ergebnis<> eingetragen = Aenderungen::eintragen(*fenster, beschreibung, aenderungen);
        !eingetragen) {
        fehler << eingetragen.error() << '\n';
        return nullptr;
    }
    return fenster;
}

// Puts the changes into FILE's unseen window and saves as the frame's Save does; true when
// saved.
bool speichern(const QString& pfad, const Dateiart& art, const Felder::Beschreibung& beschreibung,
               const QList<Aenderungen::Aenderung>& aenderungen, QTextStream& fehler,
               const std::vector<Dateiart>& tabelle)
{
    // No user answers the window's messages: each is printed, and a question whether to
    // replace a file another program changed is answered No.
    const Meldung::OhneBenutzer ohneBenutzer(fehler);
    Dokument dokument(tabelle);
    const std::unique_ptr<Editorfenster> fenster =
        eingetragen(dokument, pfad, art, beschreibung, aenderungen, ohneBenutzer, fehler);
    if (!fenster) return false;
    const Dokument::Speicherung speicherung =
        dokument.speichern(&art, gespeichert(*fenster, art, aenderungen),
                           [](const QString& frage) { return Meldung::jaNein(nullptr, frage); });
    for (const QString& meldung : speicherung.meldungen)
        Meldung::zeigen(nullptr, meldung);
    if (speicherung.nachtrag) fehler << *speicherung.nachtrag << '\n';
    return speicherung.geschrieben;
}

// What one file's run came to.
enum class Ausgang {
    Unveraendert, // nothing to change: the file is left as it is
    Geaendert,    // saved, or for a dry run: would be changed
    Abgelehnt,    // the file or the changes were refused; the reason is said
};

// Why FILE is refused before any change: a file another program holds without sharing cannot
// even be read, and what failed, to the caller and in the window's words, is the save it asked
// for. `benannt`: the lines go out after the file's name already.
QString abgelehnteDatei(const QString& pfad, const QString& grund, bool benannt)
{
    if (Plattform::vonAnderemGehalten(pfad))
        return Dokument::speicherfehlerMeldung(pfad, Dateizugriff::grund(pfad, {}));
    return benannt ? grund : Meldung::dateiUndGrund(pfad, grund);
}

// Checks the changes against FILE's record as --dump reads it: the record and the changes to
// make (none when nothing would change); nothing when FILE or the changes are refused, which is
// said on `fehler`.
std::optional<std::pair<Auszug, Aenderungen::Pruefung>>
pruefen(const QJsonObject& gegeben, const QString& pfad, bool benannt, QTextStream& fehler,
        const std::vector<Dateiart>& tabelle)
{
    Auszug vorher = Auszugsausgabe::lesen(pfad, tabelle);
    if (!vorher) {
        fehler << abgelehnteDatei(pfad, vorher.error(), benannt) << '\n';
        return std::nullopt;
    }
    Aenderungen::Pruefung pruefung = Aenderungen::pruefen(gegeben, vorher);
    zeilenAusgeben(pruefung.fehler, fehler);
    if (!pruefung.fehler.isEmpty()) return std::nullopt;
    return std::pair{std::move(vorher), std::move(pruefung)};
}

Ausgang speichern(const QJsonObject& gegeben, const QString& pfad, bool benannt,
                  QTextStream& fehler, const std::vector<Dateiart>& tabelle)
{
    const auto geprueft = pruefen(gegeben, pfad, benannt, fehler, tabelle);
    if (!geprueft) return Ausgang::Abgelehnt;
    const auto& [vorher, pruefung] = *geprueft;
    // Nothing differs: the file is left as it is, without even a backup.
    if (pruefung.aenderungen.isEmpty()) return Ausgang::Unveraendert;

    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    const Felder::Beschreibung& beschreibung = vorher->beschreibung();
    if (!speichern(pfad, *art, beschreibung, pruefung.aenderungen, fehler, tabelle))
        return Ausgang::Abgelehnt;
    const Auszug nachher = Auszugsausgabe::lesen(Daten::Pfad, tabelle);
    zeilenAusgeben(Aenderungen::abweichungen(beschreibung, pruefung.aenderungen, nachher->felder()),
                   fehler);
    return Ausgang::Geaendert;
}

// A dry run: the window stores the changes into the image as Save would, and what that would
// change in the file goes to `aus` as --diff says it, under the file's name when `kopf`;
// nothing is locked, copied or written.
Ausgang probieren(const QJsonObject& gegeben, const QString& pfad, bool kopf, QTextStream& aus,
                  QTextStream& fehler, const std::vector<Dateiart>& tabelle)
{
    const auto geprueft = pruefen(gegeben, pfad, kopf, fehler, tabelle);
    if (!geprueft) return Ausgang::Abgelehnt;
    const auto& [vorher, pruefung] = *geprueft;
    if (pruefung.aenderungen.isEmpty()) return Ausgang::Unveraendert;
    // The file's bytes as the record was read from them.
    const Vergleich::Stand alt = Vergleich::aufnehmen(vorher);

    const Dateiart* art = Dispatch::suchen(tabelle, Dateizugriff::endung(pfad));
    const Meldung::OhneBenutzer ohneBenutzer(fehler);
    Dokument dokument(tabelle);
    const std::unique_ptr<Editorfenster> fenster = eingetragen(
        dokument, pfad, *art, vorher->beschreibung(), pruefung.aenderungen, ohneBenutzer, fehler);
    if (!fenster) return Ausgang::Abgelehnt;
    const Ergebnis<QString> neuerName = gespeichert(*fenster, *art, pruefung.aenderungen);
    if (!neuerName) {
        Meldung::zeigen(nullptr, neuerName.error());
        return Ausgang::Abgelehnt;
    }
    // The image as the window stored it; a profile's name is its file's, the one Save would
    // give it.
    const QByteArray bild(reinterpret_cast<const char*>(Daten::Puffer),
                          qint64(Daten::Dateilaenge) + 1);
    const Ergebnis<Vergleich::Stand> neu = Vergleich::ausBytes(
        bild, neuerName->isEmpty() ? Daten::Dateiname : *neuerName, art->auszug);
    if (!neu) {
        fehler << neu.error() << '\n';
        return Ausgang::Abgelehnt;
    }
    const Vergleich::Unterschiede unterschiede = Vergleich::vergleichen(alt, *neu);
    if (unterschiede.keine()) return Ausgang::Unveraendert;
    if (kopf) aus << pfad << ":\n";
    for (const QString& zeile : Vergleich::zeilen(unterschiede))
        aus << zeile << '\n';
    return Ausgang::Geaendert;
}

} // namespace

int ausfuehren(int argc, char* argv[], const QString& aenderungsdatei, const QStringList& pfade,
               bool probe, QTextStream& aus, QTextStream& fehler)
{
    // The window is never shown, so no display is needed.
    Plattform::ohneAnzeige();
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    Sprache::einsetzen(Sprache::systemsprache());
    return anwenden(aenderungsdatei, pfade, {probe, Plattform::terminal(stderr)}, aus, fehler);
}

int anwenden(const QString& aenderungsdatei, const QString& pfad, QTextStream& fehler,
             const std::vector<Dateiart>& tabelle)
{
    QString keineAusgabe;
    QTextStream aus(&keineAusgabe);
    return anwenden(aenderungsdatei, {pfad}, {}, aus, fehler, tabelle);
}

int anwenden(const QString& aenderungsdatei, const QStringList& pfade, Lauf lauf, QTextStream& aus,
             QTextStream& fehler, const std::vector<Dateiart>& tabelle)
{
    const int abgelehnt = lauf.probe ? ProbeAbgelehnt : 1;
    const std::optional<QJsonObject> gegeben = aenderungenLesen(aenderungsdatei, fehler);
    if (!gegeben) {
        if (pfade.size() > 1) Stapel::abgelehnteNennen(pfade, fehler);
        return abgelehnt;
    }
    const bool mehrere = pfade.size() > 1;
    bool geaendert = false;
    const QStringList abgelehnteDateien = Stapel::durchlaufen(
        pfade, aus, fehler, {mehrere, lauf.terminal},
        [&](const QString& pfad, QTextStream& dateiAus, QTextStream& dateiFehler) {
            const Ausgang ausgang =
                lauf.probe ? probieren(*gegeben, pfad, mehrere, dateiAus, dateiFehler, tabelle)
                           : speichern(*gegeben, pfad, mehrere, dateiFehler, tabelle);
            geaendert = geaendert || ausgang == Ausgang::Geaendert;
            return ausgang != Ausgang::Abgelehnt;
        });
    if (mehrere) Stapel::abgelehnteNennen(abgelehnteDateien, fehler);
    if (!abgelehnteDateien.isEmpty()) return abgelehnt;
    return lauf.probe && geaendert ? ProbeAendert : 0;
}

} // namespace Aenderungslauf
