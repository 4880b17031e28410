/*
 * Checks the file-open wrapper without a visible dialog. Each test queues an answer in
 * Dialoghilfe, calls the wrapper through one helper, then compares the returned name, the
 * directory variable and what Dialoghilfe noted about the dialog. The answer has to be queued
 * before the call, because the call uses it up.
 */
#include "tst_StdDialoge.h"

#include "Dialoghilfe.h"
#include "app/frame/StdDialoge.h"

#include <QDir>
#include <QTest>

namespace {

// Caption and patterns alternate between bars, with semicolons between patterns. The second
// caption names no pattern, so the dialog is expected to show "Replays (*.rpl *.RPL)".
const QString Filterliste = QStringLiteral("Records (*.trk)|*.trk|Replays|*.rpl;*.RPL");
// "/" here, a drive such as "C:/" on Windows, where the dialog gives a path with its drive.
const QString Wurzel = QDir::rootPath();

// The directory goes in as the start folder and comes out as the chosen one.
QString oeffnen(QString& verzeichnis)
{
    return StdDialoge::DateiOeffnenDialog(nullptr, QStringLiteral("Open..."), verzeichnis,
                                          QString(), Filterliste, QString());
}

} // namespace

void TestStdDialoge::init()
{
    // Answers and noted dialogs outlive a test row; without this the count of one below would fail
    // from the second row on.
    Dialoghilfe::zuruecksetzen();
}

void TestStdDialoge::beantwortet_data()
{
    QTest::addColumn<QString>("pfad"); // empty: Cancel
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verzeichnis");
    QTest::newRow("absolut") << Wurzel + QStringLiteral("anderswo/a.trk") << "a.trk"
                             << Wurzel + QStringLiteral("anderswo/");
    QTest::newRow("im Wurzelordner") << Wurzel + QStringLiteral("a.trk") << "a.trk" << Wurzel;
    QTest::newRow("relativ zum Startordner")
        << "unter/b.rpl"
        << "b.rpl" << Wurzel + QStringLiteral("spiel/daten/unter/");
    QTest::newRow("abgebrochen") << ""
                                 << "" << Wurzel + QStringLiteral("spiel/daten/");
}

// The seam answers as the dialog would: name alone, directory with its separator, and on
// Cancel the directory as it was.
void TestStdDialoge::beantwortet()
{
    QFETCH(QString, pfad);
    QFETCH(QString, name);
    QFETCH(QString, verzeichnis);
    if (pfad.isEmpty())
        Dialoghilfe::dialogAbbrechen();
    else
        Dialoghilfe::dateiWaehlen(pfad);
    QString ordner = Wurzel + QStringLiteral("spiel/daten/");
    QCOMPARE(oeffnen(ordner), name);
    QCOMPARE(ordner, verzeichnis);

    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    const Dialoghilfe::Gesehen g = Dialoghilfe::gesehen().first();
    QCOMPARE(g.klasse, QStringLiteral("QFileDialog"));
    QCOMPARE(g.titel, QStringLiteral("Open..."));
    // Still the start folder, although ordner may have changed by now: this was noted when the
    // dialog opened.
    QCOMPARE(g.verzeichnis, Wurzel + QStringLiteral("spiel/daten/"));
    QCOMPARE(g.filter, QStringList({QStringLiteral("Records (*.trk)"),
                                    QStringLiteral("Replays (*.rpl *.RPL)")}));
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestStdDialoge::unbeantwortet_data()
{
    QTest::addColumn<bool>("knopfVorgemerkt");
    QTest::newRow("nichts") << false;
    QTest::newRow("Knopf statt Datei") << true;
}

// Treated as Cancel and noted; the test that did not expect it fails.
void TestStdDialoge::unbeantwortet()
{
    QFETCH(bool, knopfVorgemerkt);
    if (knopfVorgemerkt) Dialoghilfe::antworte(QMessageBox::Ok);
    QString ordner = Wurzel + QStringLiteral("spiel/daten/");
    // Must stand before the call, since the expected failure is raised inside it. Continue lets
    // the checks below still run.
    QEXPECT_FAIL("", "a file dialog with no fitting answer fails the test", Continue);
    const QString name = oeffnen(ordner);
    QVERIFY(name.isEmpty());
    QCOMPARE(ordner, Wurzel + QStringLiteral("spiel/daten/"));
    QVERIFY(!Dialoghilfe::gesehen().value(0).erwartet);
    QCOMPARE(Dialoghilfe::gesehen().value(0).klasse, QStringLiteral("QFileDialog"));
    QVERIFY(!Dialoghilfe::allesBeantwortet());
}
