/*
 * Replays stored fuzz inputs as data-driven tests. Each _data slot turns files on disk into rows
 * of kind and path; the slot of the same name then reads the file and hands its bytes to one
 * check. A check answers with a text: empty when the input passes, otherwise the message the row
 * fails with. initTestCase runs the shared set-up before the first row.
 */
#include "tst_Fuzzfunde.h"

#include "Fuzzumgebung.h"
#include "Nebenwege.h"
#include "Pruefung.h"
#include "Speicherregeln.h"

#include "Testumgebung.h"

#include <QDirIterator>
#include <QTest>

namespace {

// The inputs of a kind: the seeds of its corpus and the inputs that once broke a check, in the
// folders named by the kind, or by the kind under `unterordner` (a target's own inputs); with
// `ohneArt`, those of the target alone, which takes no kind.
void dateienAlsZeilen(const QString& unterordner = {}, bool ohneArt = false)
{
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("pfad");
    const QDir wurzel(QStringLiteral(BREVANTO_FUZZ_ORDNER));
    int anzahl = 0;
    // With ohneArt the single empty kind leaves the path at the target's own folder, corpus/index/
    // for example, and the rows carry an empty endung.
    const QStringList endungen = ohneArt ? QStringList{QString()} : Speicherregeln::endungen();
    for (const QString& ordner : {QStringLiteral("corpus"), QStringLiteral("findings")}) {
        for (const QString& endung : endungen) {
            QString teil = ordner + QLatin1Char('/');
            if (!unterordner.isEmpty()) teil += unterordner + QLatin1Char('/');
            QDirIterator it(wurzel.filePath(teil + endung), QDir::Files);
            QStringList pfade;
            while (it.hasNext())
                pfade << it.next();
            // QDirIterator promises no order; sorting gives the rows the same order on each run.
            pfade.sort();
            for (const QString& pfad : pfade) {
                // The path relative to the root names the row, so a failure points straight at its
                // file.
                QTest::addRow("%s", qPrintable(wurzel.relativeFilePath(pfad))) << endung << pfad;
                ++anzahl;
            }
        }
    }
    // The replay checks nothing when the files are not where it looks.
    QVERIFY2(anzahl > 0, qPrintable(wurzel.path()));
}

QByteArray inhalt(const QString& pfad)
{
    const QByteArray bytes = Testumgebung::dateiLesen(pfad);
    // An empty file is a valid input. Empty bytes from a file that has a size mean the read
    // failed, and the check would then run on the wrong input, so the run is aborted.
    if (bytes.isEmpty() && QFileInfo(pfad).size() > 0) qFatal("cannot read %s", qPrintable(pfad));
    return bytes;
}

} // namespace

void TestFuzzfunde::initTestCase()
{
    Fuzzumgebung::einrichten();
    Nebenwege::einrichten();
}

void TestFuzzfunde::lesen_data()
{
    dateienAlsZeilen();
}

void TestFuzzfunde::lesen()
{
    QFETCH(QString, endung);
    QFETCH(QString, pfad);
    const QString verstoss = Pruefung::lesen(Fuzzumgebung::art(endung), inhalt(pfad));
    QVERIFY2(verstoss.isEmpty(), qPrintable(verstoss));
}

void TestFuzzfunde::rundlauf_data()
{
    dateienAlsZeilen();
}

void TestFuzzfunde::rundlauf()
{
    QFETCH(QString, endung);
    QFETCH(QString, pfad);
    const Dateiart& art = Fuzzumgebung::art(endung);
    const QString verstoss = Pruefung::rundlauf(art, Fuzzumgebung::fenster(art), inhalt(pfad));
    QVERIFY2(verstoss.isEmpty(), qPrintable(verstoss));
}

void TestFuzzfunde::vergleich_data()
{
    dateienAlsZeilen();
}

void TestFuzzfunde::vergleich()
{
    QFETCH(QString, endung);
    QFETCH(QString, pfad);
    const QString verstoss = Nebenwege::vergleich(Fuzzumgebung::art(endung), inhalt(pfad));
    QVERIFY2(verstoss.isEmpty(), qPrintable(verstoss));
}

void TestFuzzfunde::aenderungen_data()
{
    dateienAlsZeilen(QStringLiteral("aenderungen"));
}

void TestFuzzfunde::aenderungen()
{
    QFETCH(QString, endung);
    QFETCH(QString, pfad);
    const QString verstoss = Nebenwege::aenderungen(Fuzzumgebung::art(endung), inhalt(pfad));
    QVERIFY2(verstoss.isEmpty(), qPrintable(verstoss));
}

void TestFuzzfunde::sicherungsindex_data()
{
    dateienAlsZeilen(QStringLiteral("index"), true);
}

void TestFuzzfunde::sicherungsindex()
{
    // The rows have an endung column too, but it is empty here and the check takes no kind.
    QFETCH(QString, pfad);
    const QString verstoss = Nebenwege::sicherungsindex(inhalt(pfad));
    QVERIFY2(verstoss.isEmpty(), qPrintable(verstoss));
}
