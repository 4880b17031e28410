#include "tst_Gleichzeitig.h"

#include "Programmlauf.h"
#include "Testumgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "app/files/Speichersperre.h"
#include "base/Plattformsperre.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

QString aenderungen(const QTemporaryDir& heim, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = heim.filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) return {};
    return pfad;
}

QJsonObject auszug(const QTemporaryDir& heim, const QString& pfad)
{
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--dump"), pfad});
    return QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
}

QByteArray beispiel()
{
    return Testumgebung::dateiLesen(QStringLiteral(BREVANTO_SAMPLES "/roadster.sim"));
}

// This test program started again as a child that takes the lock named in the variable, says
// so and waits to be killed: a holder that dies without letting go, as a save killed mid-way.
const QByteArray HalterVariable = "BREVANTO_TEST_SPERRE_HALTEN";

[[maybe_unused]] const bool alsHalter = [] {
    const QString pfad = qEnvironmentVariable(HalterVariable.constData());
    if (pfad.isEmpty()) return false;
    const Ergebnis<Plattform::Sperre> sperre = Plattform::Sperre::nehmen(pfad, 5000);
    std::fputs(sperre && sperre->gehalten() ? "held\n" : "not held\n", stdout);
    std::fflush(stdout);
    while (true)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    return true;
}();

// A child holding the lock at `pfad`, once it says it holds it, and what it said.
struct Halter
{
    std::unique_ptr<QProcess> kind;
    QByteArray gesagt;
};

Halter halterStarten(const QString& pfad)
{
    Halter halter{std::make_unique<QProcess>(), {}};
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(HalterVariable), pfad);
    halter.kind->setProcessEnvironment(umgebung);
    halter.kind->start(QCoreApplication::applicationFilePath(), {});
    // Windows ends the line with \r\n.
    while (!halter.gesagt.contains('\n') && halter.kind->waitForReadyRead(30000))
        halter.gesagt += halter.kind->readAllStandardOutput();
    halter.gesagt += halter.kind->readAllStandardError();
    return halter;
}

} // namespace

// Two --apply runs on one file, each with its own change, both having read the file before
// either saves (the test holds the file's lock until they wait for it). The one that saves
// second finds the first one's change and is refused; no run reports success for a change the
// file does not hold.
void TestGleichzeitig::eineDatei()
{
    for (int runde = 0; runde < 3; ++runde) {
        QTemporaryDir heim;
        const QString sim = heim.filePath(QStringLiteral("a.sim"));
        QFile::copy(QStringLiteral(BREVANTO_SAMPLES "/roadster.sim"), sim);
        const QString masse = aenderungen(heim, QStringLiteral("m.json"), R"({"mass": 1111})");
        const QString drehzahl = aenderungen(heim, QStringLiteral("r.json"), R"({"maxRpm": 7777})");

        // The lock the program takes for the file, taken here first.
        const QString sperrordner = Programmlauf::sicherungsordner(heim) + QStringLiteral("/locks");
        QVERIFY(QDir().mkpath(sperrordner));
        Ergebnis<Plattform::Sperre> sperre =
            Plattform::Sperre::nehmen(sperrordner + u'/' + Sicherungen::sperrname(sim), 0);
        QVERIFY(sperre && sperre->gehalten());
        const std::unique_ptr<QProcess> erster =
            Programmlauf::beginnen(heim, {QStringLiteral("--apply"), masse, sim});
        const std::unique_ptr<QProcess> zweiter =
            Programmlauf::beginnen(heim, {QStringLiteral("--apply"), drehzahl, sim});
        // Long enough for both to read the file and reach the lock; neither writes meanwhile.
        QTest::qWait(3000);
        QCOMPARE(Testumgebung::dateiLesen(sim), beispiel());
        sperre->freigeben();
        const Programmlauf a = Programmlauf::abwarten(*erster);
        const Programmlauf b = Programmlauf::abwarten(*zweiter);

        const QJsonObject nachher = auszug(heim, sim);
        QVERIFY2(a.code == 0 || a.code == 1, qPrintable(a.fehler));
        QVERIFY2(b.code == 0 || b.code == 1, qPrintable(b.fehler));
        QVERIFY2(a.code == 0 || b.code == 0, qPrintable(a.fehler + b.fehler));
        if (a.code == 0) QCOMPARE(nachher.value(QStringLiteral("mass")).toDouble(), 1111.0);
        if (b.code == 0) QCOMPARE(nachher.value(QStringLiteral("maxRpm")).toDouble(), 7777.0);
        const Programmlauf& abgelehnt = a.code == 1 ? a : b;
        if (abgelehnt.code == 1)
            QVERIFY2(abgelehnt.fehler.contains(QStringLiteral("changed by another program")),
                     qPrintable(abgelehnt.fehler));
    }
}

// Saves of different files at once each keep a copy, and the index and --backups list every
// one.
void TestGleichzeitig::vieleDateien()
{
    constexpr int Anzahl = 8;
    QTemporaryDir heim;
    // Windows keeps every run's backups in the user's own folder: this run's files have names
    // of their own, and only their copies count.
    const QString eigen = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const auto datei = [&](int i) {
        return heim.filePath(eigen + QString::number(i) + QStringLiteral(".sim"));
    };
    const QString json = aenderungen(heim, QStringLiteral("m.json"), R"({"mass": 1111})");
    std::vector<std::unique_ptr<QProcess>> laeufe;
    for (int i = 0; i < Anzahl; ++i)
        QVERIFY(QFile::copy(QStringLiteral(BREVANTO_SAMPLES "/roadster.sim"), datei(i)));
    for (int i = 0; i < Anzahl; ++i)
        laeufe.push_back(Programmlauf::beginnen(heim, {QStringLiteral("--apply"), json, datei(i)}));
    for (const auto& lauf : laeufe) {
        const Programmlauf ende = Programmlauf::abwarten(*lauf);
        QVERIFY2(ende.code == 0, qPrintable(ende.fehler));
    }
    const QString ordner = Programmlauf::sicherungsordner(heim);
    QStringList kopien = QDir(ordner).entryList({eigen + QStringLiteral("*.sim")}, QDir::Files);
    QCOMPARE(kopien.size(), Anzahl);
    QStringList gelistet;
    for (const QString& name : Testumgebung::sicherungsindex(ordner).keys())
        if (name.startsWith(eigen)) gelistet.append(name);
    kopien.sort();
    gelistet.sort();
    QCOMPARE(gelistet, kopien);
    // --backups alone lists the copies of every file.
    const Programmlauf alle = Programmlauf::starten(heim, {QStringLiteral("--backups")});
    QCOMPARE(alle.code, 0);
    QCOMPARE(alle.aus.count(QDir::separator() + eigen), Anzahl);
}

void TestGleichzeitig::getoeteterHalter_data()
{
    QTest::addColumn<QString>("sperre"); // which lock the killed process held
    QTest::addColumn<bool>("leer");      // only an empty lock file is left, no holder
    QTest::newRow("the file's save lock, its holder killed") << "datei" << false;
    QTest::newRow("the file's index lock, its holder killed") << "index" << false;
    QTest::newRow("the lock of all, its holder killed") << "alles" << false;
    QTest::newRow("an empty save lock left behind") << "datei" << true;
    QTest::newRow("an empty index lock left behind") << "index" << true;
}

// A process killed while it holds a lock leaves its lock file, empty or not, and nothing else:
// the next save takes the lock at once and succeeds, with its copy in the index.
void TestGleichzeitig::getoeteterHalter()
{
    QFETCH(QString, sperre);
    QFETCH(bool, leer);
    QTemporaryDir heim;
    const QString sim = heim.filePath(QStringLiteral("a.sim"));
    QVERIFY(QFile::copy(QStringLiteral(BREVANTO_SAMPLES "/roadster.sim"), sim));
    const QString masse = aenderungen(heim, QStringLiteral("m.json"), R"({"mass": 1111})");
    const QString sperrordner = Programmlauf::sicherungsordner(heim) + QStringLiteral("/locks");
    QVERIFY(QDir().mkpath(sperrordner));
    const QString name = sperre == QLatin1String("datei") ? Sicherungen::sperrname(sim)
                         : sperre == QLatin1String("index")
                             ? Sicherungen::indexsperrname(sim)
                             : QString::fromUtf16(Sicherungen::AllesSperrname);
    const QString pfad = sperrordner + u'/' + name;
    if (leer) {
        Programmlauf::schreiben(pfad, {});
    } else {
        const Halter halter = halterStarten(pfad);
        const std::unique_ptr<QProcess>& kind = halter.kind;
        QVERIFY2(halter.gesagt.trimmed() == "held", halter.gesagt.constData());
        // Held: no one else has it.
        const Ergebnis<Plattform::Sperre> besetzt = Plattform::Sperre::nehmen(pfad, 0);
        QVERIFY(besetzt && !besetzt->gehalten());
        kind->kill();
        QVERIFY(kind->waitForFinished(30000));
    }
    // The old index of every file makes the lock of all needed too.
    if (sperre == QLatin1String("alles"))
        Programmlauf::schreiben(
            Programmlauf::sicherungsordner(heim) + QStringLiteral("/index.json"), "{}");

    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--apply"), masse, sim});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    QCOMPARE(auszug(heim, sim).value(QStringLiteral("mass")).toDouble(), 1111.0);
    const Programmlauf kopien = Programmlauf::starten(heim, {QStringLiteral("--backups"), sim});
    QCOMPARE(kopien.code, 0);
    QCOMPARE(kopien.aus.count(u'\n'), 1);
}

// A crowd saving one file: each run saves, or is refused because another one's change came
// first (or, on Windows, because another one is reading the file); none waits out the lock, and
// the file holds the change of a run that saved.
void TestGleichzeitig::menge()
{
    constexpr int Anzahl = 8;
    QTemporaryDir heim;
    const QString sim = heim.filePath(QStringLiteral("a.sim"));
    QVERIFY(QFile::copy(QStringLiteral(BREVANTO_SAMPLES "/roadster.sim"), sim));
    std::vector<std::unique_ptr<QProcess>> laeufe;
    for (int i = 0; i < Anzahl; ++i) {
        const QString json = aenderungen(heim, QStringLiteral("m%1.json").arg(i),
                                         QStringLiteral(R"({"mass": %1})").arg(1000 + i).toUtf8());
        laeufe.push_back(Programmlauf::beginnen(heim, {QStringLiteral("--apply"), json, sim}));
    }
    QList<double> gespeichert;
    for (int i = 0; i < Anzahl; ++i) {
        const Programmlauf ende = Programmlauf::abwarten(*laeufe.at(i));
        QVERIFY2(ende.code == 0 || ende.code == 1, qPrintable(ende.fehler));
        QVERIFY2(!ende.fehler.contains(QStringLiteral("has not finished")),
                 qPrintable(ende.fehler));
        if (ende.code == 0)
            gespeichert.append(1000 + i);
        else
            // On Windows a run that is reading the file keeps the others from replacing it.
            QVERIFY2(ende.fehler.contains(QStringLiteral("changed by another program")) ||
                         ende.fehler.contains(QStringLiteral("in use by another program")),
                     qPrintable(ende.fehler));
    }
    QVERIFY(!gespeichert.isEmpty());
    QVERIFY(gespeichert.contains(auszug(heim, sim).value(QStringLiteral("mass")).toDouble()));
}
