#include "tst_Fuzzfunde.h"

#include "Fuzzumgebung.h"
#include "Pruefung.h"
#include "Speicherregeln.h"

#include "Testumgebung.h"

#include <QDirIterator>
#include <QTest>

namespace {

// The inputs of a kind: the seeds of its corpus and the inputs that once broke a check.
void dateienAlsZeilen()
{
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("pfad");
    const QDir wurzel(QStringLiteral(BREVANTO_FUZZ_ORDNER));
    int anzahl = 0;
    for (const QString& ordner : {QStringLiteral("corpus"), QStringLiteral("findings")}) {
        for (const QString& endung : Speicherregeln::endungen()) {
            QDirIterator it(wurzel.filePath(ordner + QLatin1Char('/') + endung), QDir::Files);
            QStringList pfade;
            while (it.hasNext())
                pfade << it.next();
            pfade.sort();
            for (const QString& pfad : pfade) {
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
    if (bytes.isEmpty() && QFileInfo(pfad).size() > 0) qFatal("cannot read %s", qPrintable(pfad));
    return bytes;
}

} // namespace

void TestFuzzfunde::initTestCase()
{
    Fuzzumgebung::einrichten();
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
