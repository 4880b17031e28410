/*
 * Tests the test helper itself: Dialoghilfe must answer boxes from its queue, note what was shown,
 * and fail the running test when nothing queued fits. Most tests go through Meldung; echteFrage
 * asks for real boxes, and unbeantwortetesFenster runs a plain QDialog. Answers have to be queued
 * before the call, which returns only when the box is done, and init resets the shared state
 * before each row.
 */
#include "tst_Dialoghilfe.h"

#include "Dialoghilfe.h"
#include "base/Meldung.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The buttons Meldung::frage must offer, compared for the queued answer and for the real box
// alike.
const QMessageBox::StandardButtons JaNeinAbbrechen =
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

} // namespace

void TestDialoghilfe::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestDialoghilfe::frageBeantwortet_data()
{
    // Both enums travel as int and are cast in the test, so neither has to be known to the meta
    // type system.
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja") << int(QMessageBox::Yes) << int(Meldung::Antwort::Ja);
    QTest::newRow("Nein") << int(QMessageBox::No) << int(Meldung::Antwort::Nein);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << int(Meldung::Antwort::Abbrechen);
}

void TestDialoghilfe::frageBeantwortet()
{
    QFETCH(int, knopf);
    QFETCH(int, antwort);
    Dialoghilfe::antworte(QMessageBox::StandardButton(knopf));
    QCOMPARE(int(Meldung::frage(nullptr, QStringLiteral("Save Changes?"))), antwort);
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    const Dialoghilfe::Gesehen g = Dialoghilfe::gesehen().first();
    QCOMPARE(g.klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(g.text, QStringLiteral("Save Changes?"));
    QVERIFY(g.titel.isEmpty());
    QCOMPARE(g.knoepfe, JaNeinAbbrechen);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// Answers are taken in the order they were queued.
void TestDialoghilfe::hinweisBeantwortet()
{
    Dialoghilfe::antworte(QMessageBox::Ok);
    Dialoghilfe::antworte(QMessageBox::Ok);
    Meldung::zeigen(nullptr, QStringLiteral("Unknow File Type!"), QStringLiteral("Error!"));
    Meldung::zeigen(nullptr, QStringLiteral("Can not open the File!"));
    QCOMPARE(Dialoghilfe::meldungen(), QStringList({QStringLiteral("Unknow File Type!"),
                                                    QStringLiteral("Can not open the File!")}));
    QCOMPARE(Dialoghilfe::gesehen().value(0).titel, QStringLiteral("Error!"));
    QVERIFY(Dialoghilfe::gesehen().value(1).titel.isEmpty());
    QCOMPARE(Dialoghilfe::gesehen().value(0).knoepfe, QMessageBox::Ok);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestDialoghilfe::unbeantwortet_data()
{
    // Names what is queued although the question cannot take it: a file, a window handler, or Ok,
    // which is not among Yes, No and Cancel.
    QTest::addColumn<QString>("vorgemerkt");
    QTest::newRow("nichts") << "";
    QTest::newRow("Datei statt Knopf") << "Datei";
    QTest::newRow("Fenster statt Knopf") << "Fenster";
    QTest::newRow("Knopf, den die Frage nicht hat") << "Ok";
}

// The box gets Cancel and is noted; the test that did not expect it fails.
void TestDialoghilfe::unbeantwortet()
{
    QFETCH(QString, vorgemerkt);
    if (vorgemerkt == QLatin1String("Datei")) Dialoghilfe::dateiWaehlen(QStringLiteral("/a.trk"));
    // An empty handler is enough, since the row is about the kind of answer and not what it does.
    if (vorgemerkt == QLatin1String("Fenster")) Dialoghilfe::mitFenster([](QWidget*) {});
    if (vorgemerkt == QLatin1String("Ok")) Dialoghilfe::antworte(QMessageBox::Ok);

    // Must precede the call, as the failure is raised while frage runs. It covers a single
    // failure, and Continue lets the checks below go on; a second failure would still fail the
    // test.
    QEXPECT_FAIL("", "a box with no fitting answer fails the test", Continue);
    const Meldung::Antwort antwort = Meldung::frage(nullptr, QStringLiteral("Save Changes?"));
    QCOMPARE(int(antwort), int(Meldung::Antwort::Abbrechen));
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QVERIFY(!Dialoghilfe::gesehen().first().erwartet);
    QVERIFY(!Dialoghilfe::allesBeantwortet());
}

void TestDialoghilfe::echteFrage_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("antwort");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Meldung::Antwort::Ja);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Meldung::Antwort::Abbrechen);
}

// The real box: its buttons, its default and escape buttons, and that the keys reach them.
void TestDialoghilfe::echteFrage()
{
    QFETCH(int, taste);
    QFETCH(int, antwort);
    Dialoghilfe::echteDialoge(true);
    // Filled by the handler while the box exists and compared after frage has returned. They start
    // without a button, so a handler that never ran shows in the comparisons.
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
    QMessageBox::StandardButton flucht = QMessageBox::NoButton;
    // Runs while frage waits in its box, so the captured locals are still alive. A failed QVERIFY
    // in here leaves only the lambda, not the test, and no key is pressed.
    Dialoghilfe::mitFenster([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        knoepfe = box->standardButtons();
        standard = box->standardButton(box->defaultButton());
        flucht = box->standardButton(box->escapeButton());
        // Comes last because the key ends the box: Enter goes to the default button and Escape to
        // the escape button, both read just before.
        QTest::keyClick(box, Qt::Key(taste));
    });
    QCOMPARE(int(Meldung::frage(nullptr, QStringLiteral("Save Changes?"))), antwort);
    QCOMPARE(knoepfe, JaNeinAbbrechen);
    QCOMPARE(standard, QMessageBox::Yes);
    QCOMPARE(flucht, QMessageBox::Cancel);
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QVERIFY(Dialoghilfe::gesehen().first().titel.isEmpty());
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// A real modal window with nothing queued for it is closed, noted, and fails the test.
void TestDialoghilfe::unbeantwortetesFenster()
{
    QDialog fenster;
    fenster.setWindowTitle(QStringLiteral("Add Car..."));
    QEXPECT_FAIL("", "a window with no answer fails the test", Continue);
    // exec blocks until Dialoghilfe closes the window, and a window closed that way counts as
    // Rejected.
    const int ergebnis = fenster.exec();
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    // Checked before first(), which needs an entry: with an empty list the test ends here.
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    QCOMPARE(Dialoghilfe::gesehen().first().klasse, QStringLiteral("QDialog"));
    QCOMPARE(Dialoghilfe::gesehen().first().titel, QStringLiteral("Add Car..."));
    QVERIFY(!Dialoghilfe::gesehen().first().erwartet);
}
