#include "tst_StdDialoge.h"

#include "Dialoghilfe.h"
#include "app/StdDialoge.h"

#include <QTest>

namespace {

const QString Filterliste = QStringLiteral("Records (*.trk)|*.trk|Replays|*.rpl;*.RPL");

QString oeffnen(QString& verzeichnis)
{
    return StdDialoge::DateiOeffnenDialog(nullptr, QStringLiteral("Open..."), verzeichnis,
                                          QString(), Filterliste, QString());
}

} // namespace

void TestStdDialoge::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestStdDialoge::beantwortet_data()
{
    QTest::addColumn<QString>("pfad"); // empty: Cancel
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verzeichnis");
    QTest::newRow("absolut") << "/anderswo/a.trk"
                             << "a.trk"
                             << "/anderswo/";
    QTest::newRow("im Wurzelordner") << "/a.trk"
                                     << "a.trk"
                                     << "/";
    QTest::newRow("relativ zum Startordner") << "unter/b.rpl"
                                             << "b.rpl"
                                             << "/spiel/daten/unter/";
    QTest::newRow("abgebrochen") << ""
                                 << ""
                                 << "/spiel/daten/";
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
    QString ordner = QStringLiteral("/spiel/daten/");
    QCOMPARE(oeffnen(ordner), name);
    QCOMPARE(ordner, verzeichnis);

    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    const Dialoghilfe::Gesehen g = Dialoghilfe::gesehen().first();
    QCOMPARE(g.klasse, QString("QFileDialog"));
    QCOMPARE(g.titel, QString("Open..."));
    QCOMPARE(g.verzeichnis, QString("/spiel/daten/"));
    QCOMPARE(g.filter, QStringList({"Records (*.trk)", "Replays (*.rpl *.RPL)"}));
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
    QString ordner = QStringLiteral("/spiel/daten/");
    QEXPECT_FAIL("", "a file dialog with no fitting answer fails the test", Continue);
    const QString name = oeffnen(ordner);
    QVERIFY(name.isEmpty());
    QCOMPARE(ordner, QString("/spiel/daten/"));
    QVERIFY(!Dialoghilfe::gesehen().value(0).erwartet);
    QCOMPARE(Dialoghilfe::gesehen().value(0).klasse, QString("QFileDialog"));
    QVERIFY(!Dialoghilfe::allesBeantwortet());
}
