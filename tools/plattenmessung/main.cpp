// What watching the open file costs, for tools/plattenmessung.sh:
//
//   brevanto-plattenmessung idle SECONDS [FILE]   the editor with FILE open (or none), left
//                                                 alone; prints the processor time it used
//                                                 meanwhile
//   brevanto-plattenmessung bare SECONDS          the same for a bare Qt MDI program, the floor
//   brevanto-plattenmessung notice MODE RUNS FILE the game writes a copy of FILE (changed) by
//                                                 brevanto-spielschreiber in MODE; prints the
//                                                 time from its last write to the notice
//   brevanto-plattenmessung merge                 the largest profile with every field edited
//                                                 (money, progress, every car's texts) and the
//                                                 game's money changed; prints the Merge's time
//
// Lines: "cpu_ms=N wall_ms=N", "notice_ms=N" for each run, "merge_ms=N fields=N".
#include "Profilbau.h"
#include "app/cli/Aenderungen.h"
#include "app/files/Dispatch.h"
#include "app/frame/Hauptform.h"
#include "app/frame/PlattenLeiste.h"
#include "app/frame/Plattenabgleich.h"
#include "base/Anwendung.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Meldung.h"
#include "base/Vergleich.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

// Processor time of this process, user and system, in milliseconds.
qint64 prozessorzeit()
{
#ifdef Q_OS_WIN
    FILETIME anfang, ende, system, benutzer;
    GetProcessTimes(GetCurrentProcess(), &anfang, &ende, &system, &benutzer);
    const auto ms = [](const FILETIME& t) {
        return qint64((quint64(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 10000);
    };
    return ms(system) + ms(benutzer);
#else
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(nutzung.ru_utime) + ms(nutzung.ru_stime);
#endif
}

// Leaves the program alone for `sekunden` once it is up, then prints what it used meanwhile.
int ruhen(QApplication& app, int sekunden)
{
    qint64 anfang = 0;
    QElapsedTimer uhr;
    // Measured from a second after the start: opening is not watching.
    QTimer::singleShot(1000, &app, [&] {
        anfang = prozessorzeit();
        uhr.start();
        QTimer::singleShot(sekunden * 1000, &app, [&] {
            std::printf("cpu_ms=%lld wall_ms=%lld\n",
                        static_cast<long long>(prozessorzeit() - anfang),
                        static_cast<long long>(uhr.elapsed()));
            std::fflush(stdout);
            app.quit();
        });
    });
    return app.exec();
}

// Another version of the file: its last byte changed. Any change of the bytes brings the
// notice, whatever it lists; the time to it is what is measured.
QByteArray geaendert(QByteArray bytes)
{
    if (!bytes.isEmpty()) bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
    return bytes;
}

int hinweis(QApplication& app, const QString& art, int runden, const QString& datei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QFileInfo(datei).fileName());
    QFile::copy(datei, pfad);
    QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::WriteOwner);
    QFile quelle(pfad);
    quelle.open(QIODevice::ReadOnly);
    const QByteArray original = quelle.readAll();
    quelle.close();
    Hauptform hauptform;
    hauptform.show();
    hauptform.pfadOeffnen(pfad);
    if (!hauptform.editorFenster()) return 1;
    auto* leiste = hauptform.editorFenster()->findChild<PlattenLeiste*>();
    const QString schreiber =
        QCoreApplication::applicationDirPath() + QStringLiteral("/brevanto-spielschreiber");
    int fehler = 0;
    for (int runde = 0; runde < runden; ++runde) {
        const QString spiel = ordner.filePath(QStringLiteral("game.bin"));
        QFile ziel(spiel);
        ziel.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Back and forth, so each run's bytes differ from what the window shows.
        ziel.write(runde % 2 == 0 ? geaendert(original) : original);
        ziel.close();
        // The notice of the last run goes first: this run's must appear anew.
        if (leiste) leiste->hide();
        QProcess prozess;
        prozess.start(schreiber, {art, spiel, pfad, QStringLiteral("150")});
        while (prozess.state() != QProcess::NotRunning)
            app.processEvents(QEventLoop::AllEvents, 5);
        const qint64 geschrieben = prozess.readAllStandardOutput().trimmed().toLongLong();
        QElapsedTimer warten;
        warten.start();
        while (!(leiste && leiste->isVisible()) && warten.elapsed() < 10000)
            app.processEvents(QEventLoop::AllEvents, 1);
        if (!leiste || !leiste->isVisible() || geschrieben == 0) {
            std::printf("notice_ms=none\n");
            ++fehler;
            continue;
        }
        std::printf("notice_ms=%lld\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch() - geschrieben));
        std::fflush(stdout);
        // The window takes the game's version, so the next run's differs from it again.
        leiste->NeuLadenKnopf->click();
    }
    return fehler == 0 ? 0 : 1;
}

bool schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(bytes) == bytes.size();
}

int zusammenfuehren(QApplication& app)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("3Ace.sav"));
    const QByteArray groesstes = Profilbau::groesstesProfil();
    if (!schreiben(pfad, groesstes)) return 2;
    Hauptform hauptform;
    hauptform.show();
    hauptform.pfadOeffnen(pfad);
    Editorfenster* fenster = hauptform.editor();
    const Dateiart* art = Dispatch::suchen(Dispatch::tabelle(), QStringLiteral("sav"));
    if (!fenster || !art) return 2;
    const Ergebnis<Vergleich::Stand> stand =
        Vergleich::ausBytes(groesstes, QStringLiteral("3Ace.sav"), art->auszug);
    if (!stand) return 2;
    // Every field the window lets the player change, but the name and picture, which rename.
    QJsonObject meins{{QStringLiteral("money"), 777777}, {QStringLiteral("progress"), 20}};
    QJsonArray autos;
    const int anzahl = int(stand->auszug->felder().value(QStringLiteral("cars")).toArray().size());
    for (int i = 0; i < anzahl; ++i)
        autos.append(QJsonObject{{QStringLiteral("shortName"), QStringLiteral("Mine %1").arg(i)},
                                 {QStringLiteral("textures"), QStringLiteral("mine")}});
    meins.insert(QStringLiteral("cars"), autos);
    const Aenderungen::Pruefung pruefung = Aenderungen::pruefen(meins, stand->auszug);
    if (!pruefung.fehler.isEmpty() ||
        !Aenderungen::eintragen(*fenster, *fenster->beschreibung(), pruefung.aenderungen))
        return 2;
    // The game's next save: another last byte, in the bytes after the name.
    QByteArray spiel = groesstes;
    spiel[spiel.size() - 1] = char(spiel.back() ^ 1);
    if (!schreiben(pfad, spiel)) return 2;
    auto* leiste = hauptform.editorFenster()->findChild<PlattenLeiste*>();
    QElapsedTimer warten;
    warten.start();
    while (!(leiste && leiste->isVisible()) && warten.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents, 5);
    if (!leiste || !leiste->isVisible()) return 1;
    QElapsedTimer uhr;
    uhr.start();
    hauptform.plattenabgleich()->zusammenfuehren();
    std::printf("merge_ms=%lld fields=%lld\n", static_cast<long long>(uhr.elapsed()),
                static_cast<long long>(pruefung.aenderungen.size()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    // Nobody sits at the window: "Save Changes?" at the end is answered No, as is any question.
    Meldung::testantwortSetzen([](const Meldung::Anfrage&) { return QMessageBox::No; });
    const QStringList a = app.arguments();
    if ((a.size() == 3 || a.size() == 4) && a[1] == u"idle") {
        Hauptform hauptform;
        hauptform.show();
        if (a.size() == 4) hauptform.pfadOeffnen(a[3]);
        return ruhen(app, a[2].toInt());
    }
    if (a.size() == 3 && a[1] == u"bare") {
        QMainWindow rahmen;
        auto* bereich = new QMdiArea(&rahmen);
        rahmen.setCentralWidget(bereich);
        bereich->addSubWindow(new QWidget)->show();
        rahmen.show();
        return ruhen(app, a[2].toInt());
    }
    if (a.size() == 5 && a[1] == u"notice") return hinweis(app, a[2], a[3].toInt(), a[4]);
    if (a.size() == 2 && a[1] == u"merge") return zusammenfuehren(app);
    std::fprintf(stderr,
                 "Usage: %s idle SECONDS [FILE] | bare SECONDS | notice MODE RUNS FILE | merge\n",
                 argv[0]);
    return 2;
}
