/*
 * Tests what surrounds the editor windows: the background panel's place, the focus it hands on,
 * two dialogs and the links. A real main window is driven through its actions, labels and MDI
 * area. Dialoghilfe gets its callback or answer before the call that opens a dialog, because that
 * call comes back only once the dialog is closed. Links end in m_urls instead of a browser or mail
 * program, as initTestCase registers this object for both URL schemes; init empties that list and
 * the shared window name before each test row.
 */
#include "tst_Peripherie.h"

#include "Dialoghilfe.h"
#include "Testart.h"
#include "Testumgebung.h"
#include "app/frame/Hauptform.h"
#include "app/frame/Hintergrund.h"
#include "base/Daten.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QMdiSubWindow* panelFenster(Hauptform& hauptform)
{
    return qobject_cast<QMdiSubWindow*>(hauptform.hintergrund()->parentWidget());
}

// Where the panel must stand, in pixels: centred in the MDI area, whatever frame the window
// system puts around the main window.
QPoint erwarteteStelle(const Hauptform& hauptform)
{
    // Lengths are in fifteenths of a pixel: 5085 / 15 = 339 and 3435 / 15 = 229, the panel size
    // anpassen expects. An inner width of 200 gives 1500 - 2542.5 = -1042.5, and -1042.5 / 15 =
    // -69.5, which lround takes away from zero to -70, so a panel wider than the area sticks out
    // on both sides.
    const QSize innen = hauptform.mdiBereich()->contentsRect().size();
    const double links = innen.width() * 15.0 / 2 - 5085 / 2.0;
    const double oben = innen.height() * 15.0 / 2 - 3435 / 2.0;
    return QPoint(int(std::lround(links / 15)), int(std::lround(oben / 15)));
}

} // namespace

void TestPeripherie::initTestCase()
{
    // URL handlers apply to the whole application and call the slot by its name, so
    // cleanupTestCase takes them out again.
    QDesktopServices::setUrlHandler(u"http"_s, this, "urlMerken");
    QDesktopServices::setUrlHandler(u"mailto"_s, this, "urlMerken");
}

void TestPeripherie::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(u"http"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

void TestPeripherie::init()
{
    Dialoghilfe::zuruecksetzen();
    Daten::aktivesFenster.clear();
    m_urls.clear();
}

void TestPeripherie::anpassen_data()
{
    QTest::addColumn<QSize>("groesse");
    // A default QSize is invalid, so this row skips the resize and tests the place the load step
    // chose.
    QTest::newRow("beim Laden") << QSize();
    QTest::newRow("groesser") << QSize(900, 700);
    QTest::newRow("kleiner als das Panel") << QSize(200, 150);
}

void TestPeripherie::anpassen()
{
    QFETCH(QSize, groesse);
    Hauptform hauptform;
    hauptform.show();
    if (groesse.isValid()) hauptform.resize(groesse);
    QCoreApplication::processEvents();
    QMdiSubWindow* panel = panelFenster(hauptform);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->size(), QSize(339, 229));
    QCOMPARE(panel->pos(), erwarteteStelle(hauptform));
    if (groesse == QSize(200, 150)) QVERIFY(panel->x() < 0 && panel->y() < 0);
    auto* timer = hauptform.hintergrund()->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(timer->isActive());
    // The timer leaves it where the load step or the resize put it...
    const QPoint stelle = panel->pos();
    // A new interval restarts the running timer, so it fires within the 20 ms wait instead of
    // after 10 seconds.
    timer->setInterval(1);
    QTest::qWait(20);
    QCOMPARE(panel->pos(), stelle);
    // ... and centres it again even when nothing changed.
    panel->move(0, 0);
    QTRY_COMPARE(panel->pos(), erwarteteStelle(hauptform));
}

void TestPeripherie::fokusUebergabe_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("Editor offen") << "offen";
    QTest::newRow("keiner") << "keiner";
    QTest::newRow("Fenster nicht offen") << "verweigert";
}

void TestPeripherie::fokusUebergabe()
{
    QFETCH(QString, fall);
    QTemporaryDir ordner;
    Testumgebung::dateiAnlegen(ordner, u"a.tst"_s, "abcd");
    Hauptform hauptform({Testart::zeile()});
    hauptform.show();
    if (fall == QLatin1String("offen")) hauptform.dateiOeffnen(ordner.path() + u'/', u"a.tst"_s);
    if (fall == QLatin1String("verweigert"))
        Daten::aktivesFenster = u"SIMs"_s; // as after a file its reader refused
    const int fensterVorher = hauptform.mdiBereich()->subWindowList().size();

    hauptform.mdiBereich()->setActiveSubWindow(panelFenster(hauptform));
    QCoreApplication::processEvents();

    // The panel passes activation on only when the named editor window exists. With no name, or a
    // name whose window never opened, it stays active itself.
    QMdiSubWindow* erwartet = fall == QLatin1String("offen")
                                  ? hauptform.editorFenster(u"Testfenster"_s)
                                  : panelFenster(hauptform);
    QCOMPARE(hauptform.mdiBereich()->activeSubWindow(), erwartet);
    QCOMPARE(hauptform.mdiBereich()->subWindowList().size(), fensterVorher);
    if (fall == QLatin1String("offen")) {
        // The answer to the close question has to be queued before Schliessen raises it.
        Dialoghilfe::antworte(QMessageBox::No);
        hauptform.Schliessen();
    }
}

void TestPeripherie::anleitungUnveraenderlich()
{
    Hauptform hauptform;
    QString vorher;
    QString nachher;
    bool sichtbar = false;
    // The callback runs while the dialog is open and only records what it sees. The checks follow
    // after trigger returns, since a failing check macro leaves just the function it stands in.
    Dialoghilfe::mitFenster([&](QWidget* fenster) {
        auto* text1 = fenster->findChild<QPlainTextEdit*>(u"Text1"_s);
        auto* text2 = fenster->findChild<QPlainTextEdit*>(u"Text2"_s);
        sichtbar = !text2->isVisible() && fenster->windowTitle() == QLatin1String("Concise");
        vorher = text1->toPlainText();
        text1->setFocus();
        // An editable box would end up with xy added, so the comparison with vorher would fail.
        QTest::keyClicks(text1, u"xyz"_s);
        QTest::keyClick(text1, Qt::Key_Backspace);
        nachher = text1->toPlainText();
        QTest::keyClick(fenster, Qt::Key_Escape);
    });
    hauptform.findChild<QAction*>(u"KurzanleitungMNU"_s)->trigger();
    QVERIFY(sichtbar);
    QVERIFY(vorher.startsWith(u"- To edit records:"_s));
    QVERIFY(vorher.contains(u"Brevanto Motorsport\\SaveData"_s));
    QVERIFY(vorher.contains(u"GameData\\Simulation\\CarData"_s));
    // About 1,500 characters in five sections, one blank line between them.
    QVERIFY2(vorher.size() > 1350 && vorher.size() < 1650,
             qPrintable(QString::number(vorher.size())));
    QCOMPARE(vorher.split(u"\n\n"_s).size(), 5);
    QVERIFY(vorher.endsWith(u"mail to: editor@example.org or partner@example.net"_s));
    QCOMPARE(nachher, vorher);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPeripherie::infoSchliesst_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestPeripherie::infoSchliesst()
{
    QFETCH(int, taste);
    Hauptform hauptform;
    QString titel;
    Dialoghilfe::mitFenster([&](QWidget* fenster) {
        titel = fenster->windowTitle();
        // Equal limits mean that the user cannot resize the dialog.
        QVERIFY(fenster->minimumSize() == fenster->maximumSize());
        QTest::keyClick(fenster, Qt::Key(taste));
    });
    hauptform.findChild<QAction*>(u"InfoMNU"_s)->trigger();
    QCOMPARE(titel, u"Info..."_s);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPeripherie::links_data()
{
    QTest::addColumn<QString>("ausloeser");
    QTest::addColumn<QString>("url");
    QTest::newRow("eMail-Menue") << "eMailMNU"
                                 << "mailto:editor@example.org";
    QTest::newRow("Website-Menue") << "WebsiteMNU"
                                   << "http://www.example.org";
    QTest::newRow("Panel: Seite") << "Label4"
                                  << "http://www.example.org";
    QTest::newRow("Panel: Designer") << "Label10"
                                     << "mailto:editor@example.org";
    QTest::newRow("Panel: Uebersetzer") << "Label3"
                                        << "mailto:partner@example.net";
    QTest::newRow("Panel: Partnerseite") << "Label5"
                                         << "http://www.example.net";
}

void TestPeripherie::links()
{
    QFETCH(QString, ausloeser);
    QFETCH(QString, url);
    Hauptform hauptform;
    hauptform.show();
    // The menu rows name an action of the window, the panel rows a label. For a label name this
    // lookup yields null, and the click on the panel is tested instead.
    if (auto* aktion = hauptform.findChild<QAction*>(ausloeser)) {
        aktion->trigger();
    } else {
        auto* label = hauptform.hintergrund()->findChild<QLabel*>(ausloeser);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Comparing the whole list also catches a link opened twice or not at all.
    QCOMPARE(m_urls, QStringList{url});
}
