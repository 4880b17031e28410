#include "app/cli/Aenderungslauf.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/Vergleichslauf.h"
#include "app/files/Einstellungen.h"
#include "app/files/Kopienvergleich.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "base/Anwendung.h"
#include "base/Plattform.h"
#include "base/Schema.h"
#include "base/Sprache.h"
#include "base/Standardausgabe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace {

int auszugAusgeben(int argc, char* argv[], const QStringList& pfade, Laufausgabe& ausgabe)
{
    QCoreApplication app(argc, argv);
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    return Auszugsausgabe::ausgeben(pfade, ausgabe.aus(), ausgabe.fehler(),
                                    Plattform::terminal(stderr));
}

int vergleichen(int argc, char* argv[], const Befehlszeile::Auftrag& auftrag, Laufausgabe& ausgabe)
{
    QCoreApplication app(argc, argv);
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    return Vergleichslauf::ausgeben(auftrag.wert, auftrag.datei, auftrag.json, ausgabe.aus(),
                                    ausgabe.fehler(), Plattform::terminal(stderr));
}

int schemaAusgeben(const QString& art, Laufausgabe& ausgabe)
{
    const Dateiart* zeile = Dispatch::suchen(
        Dispatch::tabelle(), art.toLower().remove(QRegularExpression(QStringLiteral("^\\."))));
    if (!zeile || !zeile->felder) {
        ausgabe.fehler() << QCoreApplication::translate(
                                "Befehlszeile", "--schema: unknown KIND \"%1\", expected %2\n")
                                .arg(art, Dispatch::endungen(
                                              Dispatch::tabelle(),
                                              QCoreApplication::translate("Befehlszeile", "or")));
        return Befehlszeile::Nutzungsfehler;
    }
    const QJsonDocument schema(Schema::erstellen(zeile->felder()));
    ausgabe.aus() << QString::fromUtf8(schema.toJson(QJsonDocument::Indented));
    return 0;
}

int sicherungenAuflisten(int argc, char* argv[], const QString& pfad, Laufausgabe& ausgabe)
{
    QCoreApplication app(argc, argv);
    Anwendung::namenSetzen();
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    // Each copy against the file as it is now, so the right one is found from a shell too.
    const qsizetype aufgenommen =
        Sicherungen::auflisten(pfad, ausgabe.aus(), [&pfad](const Sicherungen::Sicherung& s) {
            return Kopienvergleich::zusammenfassung(pfad.isEmpty() ? s.original : pfad, s.pfad);
        });
    ausgabe.aus().flush();
    if (const auto schaden = Sicherungen::indexschaden(pfad)) {
        ausgabe.fehler() << *schaden << '\n';
        return 1;
    }
    // Copies the index lacked are listed all the same; the user learns that it lacked them.
    if (const auto nachtrag = Sicherungen::indexnachtrag(aufgenommen))
        ausgabe.fehler() << *nachtrag << '\n';
    return 0;
}

// The options without a window, each with both streams; what they wrote must have got out.
int fensterlos(int argc, char* argv[], const Befehlszeile::Auftrag& auftrag, Laufausgabe& ausgabe)
{
    switch (auftrag.aufgabe) {
    case Befehlszeile::Aufgabe::Hilfe:
    case Befehlszeile::Aufgabe::Version:
        ausgabe.aus() << auftrag.text;
        return ausgabe.ende(0);
    case Befehlszeile::Aufgabe::Fehler:
        ausgabe.fehler() << auftrag.text;
        return ausgabe.ende(Befehlszeile::Nutzungsfehler);
    case Befehlszeile::Aufgabe::Auszug:
        return ausgabe.ende(auszugAusgeben(argc, argv, auftrag.dateien, ausgabe));
    case Befehlszeile::Aufgabe::Sicherungen:
        return ausgabe.ende(sicherungenAuflisten(argc, argv, auftrag.datei, ausgabe));
    case Befehlszeile::Aufgabe::Anwenden:
        // A dry run's 1 says that something would change: a lost answer is its refusal.
        return ausgabe.ende(Aenderungslauf::ausfuehren(argc, argv, auftrag.wert, auftrag.dateien,
                                                       auftrag.probe, ausgabe.aus(),
                                                       ausgabe.fehler()),
                            auftrag.probe ? Aenderungslauf::ProbeAbgelehnt : 1);
    case Befehlszeile::Aufgabe::Vergleich:
        // Its 1 says that the files differ; a lost output is trouble, as a file it cannot read.
        return ausgabe.ende(vergleichen(argc, argv, auftrag, ausgabe), Vergleichslauf::Fehler);
    case Befehlszeile::Aufgabe::Schema:
        return ausgabe.ende(schemaAusgeben(auftrag.wert, ausgabe));
    case Befehlszeile::Aufgabe::Fenster:
        break;
    }
    return ausgabe.ende(0);
}

int fensterZeigen(int argc, char* argv[], const QString& pfad)
{
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    Sprache::einsetzen(Sprache::aufgeloest(Einstellungen::sprache()));
    // Lets the desktop match the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.BrevantoEditor"));
    Hauptform hauptform;
    hauptform.lageWiederherstellen();
    hauptform.show();
    // Once the frame is on screen, so its messages stand over it.
    if (!pfad.isEmpty())
        QMetaObject::invokeMethod(
            &hauptform, [&hauptform, pfad] { hauptform.pfadOeffnen(pfad); }, Qt::QueuedConnection);
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Any run, the window's or an option's, holds the program's file open.
    Plattform::laufAnkuendigen();
    std::optional<Laufausgabe> ausgabe;
    // Read under a window-less application object, so the options need no display and their
    // words (--help, the usage errors) come in the system's language.
    const Befehlszeile::Auftrag auftrag = [&] {
        QCoreApplication vorlauf(argc, argv);
        Anwendung::ressourcenLaden();
        Sprache::einsetzen(Sprache::systemsprache());
        Befehlszeile::Auftrag gelesen = Befehlszeile::lesen(Plattform::argumente(argc, argv));
        if (gelesen.aufgabe != Befehlszeile::Aufgabe::Fenster) {
            Plattform::konsoleAnhaengen();
            // A script reads standard error as the editor's own words: none of Qt's about the
            // session.
            Anwendung::ohneSitzungsmeldungen();
            // Here, while the language is in force: the words for an output lost at the end
            // are taken with the streams, and --help ends under no application object.
            ausgabe.emplace();
        }
        return gelesen;
    }();
    if (!ausgabe) return fensterZeigen(argc, argv, auftrag.datei);
    return fensterlos(argc, argv, auftrag, *ausgabe);
}
