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

#include <QApplication>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

int textAusgeben(std::FILE* ziel, const QString& text, int code)
{
    QTextStream strom(ziel);
    strom.setEncoding(QStringConverter::Utf8);
    strom << text;
    return code;
}

int auszugAusgeben(int argc, char* argv[], const QStringList& pfade)
{
    QCoreApplication app(argc, argv);
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    aus.setEncoding(QStringConverter::Utf8);
    fehler.setEncoding(QStringConverter::Utf8);
    return Auszugsausgabe::ausgeben(pfade, aus, fehler, Plattform::terminal(stderr));
}

int vergleichen(int argc, char* argv[], const Befehlszeile::Auftrag& auftrag)
{
    QCoreApplication app(argc, argv);
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    aus.setEncoding(QStringConverter::Utf8);
    fehler.setEncoding(QStringConverter::Utf8);
    return Vergleichslauf::ausgeben(auftrag.wert, auftrag.datei, auftrag.json, aus, fehler,
                                    Plattform::terminal(stderr));
}

int schemaAusgeben(const QString& art)
{
    const Dateiart* zeile = Dispatch::suchen(
        Dispatch::tabelle(), art.toLower().remove(QRegularExpression(QStringLiteral("^\\."))));
    if (!zeile || !zeile->felder)
        return textAusgeben(
            stderr,
            QCoreApplication::translate("Befehlszeile",
                                        "--schema: unknown KIND \"%1\", expected %2\n")
                .arg(art, Dispatch::endungen(Dispatch::tabelle(),
                                             QCoreApplication::translate("Befehlszeile", "or"))),
            Befehlszeile::Nutzungsfehler);
    const QJsonDocument schema(Schema::erstellen(zeile->felder()));
    return textAusgeben(stdout, QString::fromUtf8(schema.toJson(QJsonDocument::Indented)), 0);
}

int sicherungenAuflisten(int argc, char* argv[], const QString& pfad)
{
    QCoreApplication app(argc, argv);
    Anwendung::namenSetzen();
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(Sprache::systemsprache());
    QTextStream aus(stdout);
    aus.setEncoding(QStringConverter::Utf8);
    // Each copy against the file as it is now, so the right one is found from a shell too.
    const qsizetype aufgenommen =
        Sicherungen::auflisten(pfad, aus, [&pfad](const Sicherungen::Sicherung& s) {
            return Kopienvergleich::zusammenfassung(pfad.isEmpty() ? s.original : pfad, s.pfad);
        });
    aus.flush();
    if (const auto schaden = Sicherungen::indexschaden(pfad))
        return textAusgeben(stderr, *schaden + QLatin1Char('\n'), 1);
    // Copies the index lacked are listed all the same; the user learns that it lacked them.
    if (const auto nachtrag = Sicherungen::indexnachtrag(aufgenommen))
        return textAusgeben(stderr, *nachtrag + QLatin1Char('\n'), 0);
    return 0;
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
    // Read under a window-less application object, so the options need no display and their
    // words (--help, the usage errors) come in the system's language.
    const Befehlszeile::Auftrag auftrag = [&] {
        QCoreApplication vorlauf(argc, argv);
        Anwendung::ressourcenLaden();
        Sprache::einsetzen(Sprache::systemsprache());
        return Befehlszeile::lesen(Plattform::argumente(argc, argv));
    }();
    if (auftrag.aufgabe != Befehlszeile::Aufgabe::Fenster) Plattform::konsoleAnhaengen();
    switch (auftrag.aufgabe) {
    case Befehlszeile::Aufgabe::Hilfe:
    case Befehlszeile::Aufgabe::Version:
        return textAusgeben(stdout, auftrag.text, 0);
    case Befehlszeile::Aufgabe::Fehler:
        return textAusgeben(stderr, auftrag.text, Befehlszeile::Nutzungsfehler);
    case Befehlszeile::Aufgabe::Auszug:
        return auszugAusgeben(argc, argv, auftrag.dateien);
    case Befehlszeile::Aufgabe::Sicherungen:
        return sicherungenAuflisten(argc, argv, auftrag.datei);
    case Befehlszeile::Aufgabe::Anwenden:
        return Aenderungslauf::ausfuehren(argc, argv, auftrag.wert, auftrag.dateien, auftrag.probe);
    case Befehlszeile::Aufgabe::Vergleich:
        return vergleichen(argc, argv, auftrag);
    case Befehlszeile::Aufgabe::Schema:
        return schemaAusgeben(auftrag.wert);
    case Befehlszeile::Aufgabe::Fenster:
        break;
    }
    return fensterZeigen(argc, argv, auftrag.datei);
}
