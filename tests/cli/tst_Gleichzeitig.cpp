#include "tst_Gleichzeitig.h"

#include "Programmlauf.h"
#include "Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "app/files/Sicherungen.h"

#include <memory>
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
        QLockFile sperre(sperrordner + u'/' + Sicherungen::sperrname(sim));
        QVERIFY(sperre.tryLock(0));
        const std::unique_ptr<QProcess> erster =
            Programmlauf::beginnen(heim, {QStringLiteral("--apply"), masse, sim});
        const std::unique_ptr<QProcess> zweiter =
            Programmlauf::beginnen(heim, {QStringLiteral("--apply"), drehzahl, sim});
        // Long enough for both to read the file and reach the lock; neither writes meanwhile.
        QTest::qWait(3000);
        QCOMPARE(Testumgebung::dateiLesen(sim), beispiel());
        sperre.unlock();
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
