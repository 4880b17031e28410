#include "tst_Verlauf.h"

#include "Dialoghilfe.h"
#include "Profilbau.h"
#include "Testumgebung.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/frame/Hauptform.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Verlauf.h"
#include "records/Rekord.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The samples, and for profiles one whose name goes with its picture.
QByteArray beispiel(const QString& name)
{
    if (name == u"3Ace.sav"_s) return Profilbau::beispielprofil();
    QFile datei(u":/beispiele/"_s + name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

template <class T = QLineEdit> T* kind(QWidget* fenster, const QString& name)
{
    T* gefunden = fenster->findChild<T*>(name);
    QTEST_ASSERT_X(gefunden, "kind", qPrintable(name));
    return gefunden;
}

// As a user types: a run of keystrokes over the selected text.
void tippen(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void klicken(QWidget* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
}

// A sample opened in a frame that is on screen and active, so the focus can be seen.
struct Offen
{
    explicit Offen(const QString& name)
    {
        Testumgebung::dateiAnlegen(ordner, name, beispiel(name));
        hauptform.show();
        QApplication::setActiveWindow(&hauptform);
        static_cast<void>(QTest::qWaitForWindowActive(&hauptform));
        hauptform.dateiOeffnen(ordner.path() + u'/', name);
    }
    ~Offen()
    {
        if (hauptform.editor()) {
            Dialoghilfe::antworte(QMessageBox::No);
            hauptform.Schliessen();
        }
    }

    Editorfenster* fenster() const { return hauptform.editor(); }
    bool markiert() const { return hauptform.editorFenster()->isWindowModified(); }
    QAction* aktion(const char* name) const
    {
        return hauptform.findChild<QAction*>(QLatin1String(name));
    }
    QString text(const char* name) const { return aktion(name)->text().remove(u'&'); }
    void ausloesen(const char* name) const { aktion(name)->trigger(); }

    // Save, and the file's name and bytes as saved.
    std::pair<QString, QByteArray> speichern(bool umbenannt = false)
    {
        if (umbenannt) Dialoghilfe::antworte(QMessageBox::Ok);
        if (!hauptform.Speichern()) return {};
        return {QFileInfo(Daten::Pfad).fileName(), Testumgebung::dateiLesen(Daten::Pfad)};
    }

    QTemporaryDir ordner;
    Hauptform hauptform;
};

// What --dump reads from a file of that name and content.
Auszug auszug(const std::pair<QString, QByteArray>& datei)
{
    QTemporaryDir ordner;
    return Auszugsausgabe::lesen(Testumgebung::dateiAnlegen(ordner, datei.first, datei.second));
}

struct Fall
{
    QString datei;
    QString schritt; // the step's name in the Edit menu
    std::function<void(Editorfenster*)> tun;
    // The control that has the focus once the step is taken back; and whether the window shows
    // its track or page then.
    std::function<QWidget*(Editorfenster*)> betroffen;
    std::function<bool(Editorfenster*)> gezeigt = [](Editorfenster*) { return true; };
    bool benenntUm = false; // the step gives the profile another file name
};

QWidget* nachName(Editorfenster* f, const QString& name)
{
    return kind<QWidget>(f, name);
}

QScrollBar* kurvenleiste(Editorfenster* f)
{
    return kind<QScrollBar>(f, u"ScrollBeschl"_s);
}

const QList<Fall>& faelle()
{
    static const QList<Fall> alle = {
        {u"replay.rpl"_s, u"Driver"_s,
         [](Editorfenster* f) { tippen(kind(f, u"tName"_s), u"Zed"_s); },
         [](Editorfenster* f) { return nachName(f, u"tName"_s); }},
        {u"3Ace.sav"_s, u"Money"_s,
         [](Editorfenster* f) { tippen(kind(f, u"Text2"_s), u"31337"_s); },
         [](Editorfenster* f) { return nachName(f, u"Text2"_s); }},
        {u"3Ace.sav"_s, u"Progress"_s,
         [](Editorfenster* f) {
             auto* liste = kind<QListWidget>(f, u"Level"_s);
             liste->setFocus(Qt::TabFocusReason);
             QTest::keyClick(liste, liste->currentRow() > 0 ? Qt::Key_Up : Qt::Key_Down);
         },
         [](Editorfenster* f) { return nachName(f, u"Level"_s); }},
        {u"replay.rpl"_s, u"Direction"_s,
         [](Editorfenster* f) { klicken(kind<QAbstractButton>(f, u"Option2"_s)); },
         [](Editorfenster* f) { return nachName(f, u"Option1"_s); }},
        // The curve is paged to a later point and back: only the typing is a step.
        {u"roadster.sim"_s, u"Acceleration"_s,
         [](Editorfenster* f) {
             kurvenleiste(f)->setValue(10);
             tippen(kind(f, u"Besch2"_s), u"123"_s);
             kurvenleiste(f)->setValue(0);
         },
         [](Editorfenster* f) {
             return nachName(f, u"Besch%1"_s.arg(11 - kurvenleiste(f)->value() + 1));
         },
         [](Editorfenster* f) {
             const int v = kurvenleiste(f)->value();
             return v <= 11 && 11 <= v + 3;
         }},
        // Typed on the third track, then paged on to the fifth, which stores the third.
        {u"brevanto.trk"_s, u"Holder"_s,
         [](Editorfenster* f) {
             auto* rekord = qobject_cast<Rekord*>(f);
             rekord->streckeZeigen(3);
             tippen(rekord->namenBox(2), u"Zed"_s);
             rekord->streckeZeigen(5);
         },
         [](Editorfenster* f) { return qobject_cast<Rekord*>(f)->namenBox(2); },
         [](Editorfenster* f) { return qobject_cast<Rekord*>(f)->strecke() == 3; }},
        {u"3Ace.sav"_s, u"Add Car"_s,
         [](Editorfenster* f) {
             Dialoghilfe::mitFenster([](QWidget* w) {
                 tippen(kind(w, u"Text3"_s), u"Copy"_s);
                 klicken(kind<QPushButton>(w, u"Command1"_s));
             });
             klicken(kind<QPushButton>(f, u"Command1"_s));
         },
         [](Editorfenster* f) { return nachName(f, u"ListAutobesitz"_s); }},
        {u"3Ace.sav"_s, u"Edit Car"_s,
         [](Editorfenster* f) {
             kind<QListWidget>(f, u"ListAutobesitz"_s)->setCurrentRow(1);
             Dialoghilfe::mitFenster([](QWidget* w) {
                 tippen(kind(w, u"Text3"_s), u"Renamed"_s);
                 tippen(kind(w, u"Text1"_s), u"Short"_s);
                 klicken(kind<QPushButton>(w, u"Command1"_s));
             });
             klicken(kind<QPushButton>(f, u"Command2"_s));
         },
         [](Editorfenster* f) { return nachName(f, u"ListAutobesitz"_s); }},
        {u"3Ace.sav"_s, u"Tick '50 356 1100 Coupe"_s,
         [](Editorfenster* f) {
             auto* liste = kind<QListWidget>(f, u"ListAutobesitz"_s);
             liste->findItems(u"'50 356 1100 Coupe"_s, Qt::MatchExactly)
                 .constFirst()
                 ->setCheckState(Qt::Checked);
         },
         [](Editorfenster* f) { return nachName(f, u"ListAutobesitz"_s); }},
        {u"3Ace.sav"_s, u"Picture"_s,
         [](Editorfenster* f) { klicken(kind<QAbstractButton>(f, u"OptionBild7"_s)); },
         [](Editorfenster* f) { return nachName(f, u"OptionBild3"_s); },
         [](Editorfenster*) { return true; }, true},
    };
    return alle;
}

} // namespace

void TestVerlauf::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestVerlauf::cleanup()
{
    QVERIFY2(Dialoghilfe::allesBeantwortet(), qPrintable(Dialoghilfe::meldungen().join(u'|')));
}

void TestVerlauf::schrittHinUndZurueck_data()
{
    QTest::addColumn<int>("fall");
    QTest::newRow("a text box") << 0;
    QTest::newRow("a number box") << 1;
    QTest::newRow("a list row") << 2;
    QTest::newRow("an option") << 3;
    QTest::newRow("a page of the curve") << 4;
    QTest::newRow("a record on another track") << 5;
    QTest::newRow("an added car") << 6;
    QTest::newRow("an edited car") << 7;
    QTest::newRow("a catalogue car") << 8;
    QTest::newRow("the picture") << 9;
}

// Undo gives back the window as opened, Redo the changed one, with or without a save between;
// undoing past a save marks the window changed, and a save after undoing writes the bytes the
// file had.
void TestVerlauf::schrittHinUndZurueck()
{
    QFETCH(int, fall);
    const Fall& f = faelle().at(fall);
    const std::pair<QString, QByteArray> geoeffnet{f.datei, beispiel(f.datei)};
    QVERIFY(!geoeffnet.second.isEmpty());
    std::pair<QString, QByteArray> leer, geaendert, zurueck, wieder;
    {
        Offen offen(f.datei);
        Editorfenster* fenster = offen.fenster();
        QVERIFY(fenster);
        QVERIFY(!offen.markiert());
        QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo"_s);
        QVERIFY(!offen.aktion("RueckgaengigMNU")->isEnabled());

        f.tun(fenster);
        // Where a dialog of the step took it.
        QApplication::setActiveWindow(&offen.hauptform);
        QCOMPARE(fenster->verlauf()->stapel()->count(), 1);
        QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo "_s + f.schritt);
        QVERIFY(offen.aktion("RueckgaengigMNU")->isEnabled());
        QVERIFY(!offen.aktion("WiederholenMNU")->isEnabled());
        QVERIFY(offen.markiert());

        offen.ausloesen("RueckgaengigMNU");
        QVERIFY(!offen.markiert());
        QCOMPARE(offen.text("WiederholenMNU"), u"Redo "_s + f.schritt);
        QVERIFY(f.gezeigt(fenster));
        QCOMPARE(QApplication::focusWidget(), f.betroffen(fenster));
        leer = offen.speichern();

        offen.ausloesen("WiederholenMNU");
        QVERIFY(offen.markiert());
        geaendert = offen.speichern(f.benenntUm);
        QVERIFY(!offen.markiert());

        offen.ausloesen("RueckgaengigMNU");
        QVERIFY(offen.markiert());
        // Back to the save: the mark goes.
        offen.ausloesen("WiederholenMNU");
        QVERIFY(!offen.markiert());
        offen.ausloesen("RueckgaengigMNU");
        zurueck = offen.speichern();
        offen.ausloesen("WiederholenMNU");
        QVERIFY(offen.markiert());
        wieder = offen.speichern(f.benenntUm);
        QVERIFY(!offen.markiert());
    }
    QCOMPARE(leer.first, geoeffnet.first);
    QVERIFY(leer.second == geoeffnet.second);
    const Auszug vorher = auszug(geoeffnet);
    QVERIFY2(vorher.satz, qPrintable(vorher.fehler));
    QVERIFY(!(auszug(geaendert) == vorher));
    QCOMPARE(zurueck.first, geoeffnet.first);
    QVERIFY(auszug(zurueck) == vorher);
    QCOMPARE(wieder.first, geaendert.first);
    QVERIFY(auszug(wieder) == auszug(geaendert));
}

// A run of typing in one box is one step, and Ctrl+Z in the box takes all of it back; once the
// focus left the box, typing there again is a step of its own.
void TestVerlauf::tippenIstEinSchritt()
{
    Offen offen(u"replay.rpl"_s);
    Editorfenster* fenster = offen.fenster();
    QLineEdit* fahrer = kind(fenster, u"tName"_s);
    QLineEdit* runden = kind(fenster, u"tRunden"_s);
    const QString anfang = fahrer->text();
    tippen(fahrer, u"Zed"_s);
    QTest::keyClicks(fahrer, u"ka"_s);
    QCOMPARE(fenster->verlauf()->stapel()->count(), 1);
    QTest::keyClick(fahrer, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fahrer->text(), anfang);
    QVERIFY(!fahrer->isModified());
    QTest::keySequence(fahrer, QKeySequence::Redo);
    QCOMPARE(fahrer->text(), u"Zedka"_s);

    tippen(runden, u"7"_s);
    tippen(fahrer, u"Ann"_s);
    QCOMPARE(fenster->verlauf()->stapel()->count(), 3);
    QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo Driver"_s);
    QTest::keySequence(fahrer, QKeySequence::Undo);
    QCOMPARE(fahrer->text(), u"Zedka"_s);
    // The next Ctrl+Z in the same box goes on to the window's step before.
    QTest::keySequence(fahrer, QKeySequence::Undo);
    QCOMPARE(QApplication::focusWidget(), runden);
    QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo Driver"_s);
    QCOMPARE(offen.text("WiederholenMNU"), u"Redo Laps"_s);
}

// The box's own menu offers the window's Undo and Redo, not its own.
void TestVerlauf::kontextmenueDesKastens()
{
    Offen offen(u"replay.rpl"_s);
    QLineEdit* fahrer = kind(offen.fenster(), u"tName"_s);
    const QString anfang = fahrer->text();
    tippen(fahrer, u"Zed"_s);
    tippen(kind(offen.fenster(), u"tRunden"_s), u"7"_s);
    bool angeboten = false;
    // Acts on the menu once it is up: exec() returns only when it closes.
    QTimer warten;
    connect(&warten, &QTimer::timeout, &warten, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) return;
        warten.stop();
        // An editable box's menu starts with them.
        const QList<QAction*> eintraege = menue->actions();
        QAction* zurueck = eintraege.value(0);
        QAction* vor = eintraege.value(1);
        angeboten = zurueck && zurueck->isEnabled() && vor && !vor->isEnabled();
        if (zurueck) zurueck->trigger();
        menue->close();
    });
    warten.start(10);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, fahrer->rect().center(),
                               fahrer->mapToGlobal(fahrer->rect().center()));
    QApplication::sendEvent(fahrer, &ereignis);
    QVERIFY(angeboten);
    // Back goes the window's last step, the laps, not the box's last keystroke.
    QCOMPARE(fahrer->text(), u"Zed"_s);
    QCOMPARE(offen.text("WiederholenMNU"), u"Redo Laps"_s);
    offen.ausloesen("RueckgaengigMNU");
    QCOMPARE(fahrer->text(), anfang);
}

// Ctrl+Z where no box takes it reaches the Edit menu; Alt+E opens the menu and its access keys
// choose in it.
void TestVerlauf::menueMitDerTastatur()
{
    Offen offen(u"3Ace.sav"_s);
    Editorfenster* fenster = offen.fenster();
    auto* level = kind<QListWidget>(fenster, u"Level"_s);
    const int anfang = level->currentRow();
    level->setFocus(Qt::TabFocusReason);
    QTest::keyClick(level, anfang > 0 ? Qt::Key_Up : Qt::Key_Down);
    const int gewaehlt = level->currentRow();
    QVERIFY(gewaehlt != anfang);

    QTest::keySequence(level, QKeySequence::Undo);
    QCOMPARE(level->currentRow(), anfang);

    QMenu* menue = offen.hauptform.findChild<QMenu*>(u"BearbeitenMNU"_s);
    QTest::keyClick(offen.hauptform.menuBar(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(menue->isVisible());
    QTest::keyClick(menue, Qt::Key_R);
    QTRY_VERIFY(!menue->isVisible());
    QCOMPARE(level->currentRow(), gewaehlt);
}

// Revert takes the window back to what was last saved, as one step that Undo takes back.
void TestVerlauf::zuruecksetzen()
{
    Offen offen(u"replay.rpl"_s);
    Editorfenster* fenster = offen.fenster();
    QVERIFY(!offen.aktion("ZuruecksetzenMNU")->isEnabled());
    tippen(kind(fenster, u"tName"_s), u"Saved"_s);
    const auto gespeichert = offen.speichern();
    tippen(kind(fenster, u"tName"_s), u"Later"_s);
    tippen(kind(fenster, u"tRunden"_s), u"9"_s);
    klicken(kind<QAbstractButton>(fenster, u"Option2"_s));
    QVERIFY(offen.aktion("ZuruecksetzenMNU")->isEnabled());

    offen.ausloesen("ZuruecksetzenMNU");
    QCOMPARE(kind(fenster, u"tName"_s)->text(), u"Saved"_s);
    QVERIFY(!offen.markiert());
    QVERIFY(!offen.aktion("ZuruecksetzenMNU")->isEnabled());
    QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo Revert"_s);
    QVERIFY(offen.speichern().second == gespeichert.second);

    offen.ausloesen("RueckgaengigMNU");
    QVERIFY(offen.markiert());
    QCOMPARE(kind(fenster, u"tName"_s)->text(), u"Later"_s);
    QVERIFY(kind<QAbstractButton>(fenster, u"Option2"_s)->isChecked());
    QCOMPARE(offen.text("RueckgaengigMNU"), u"Undo Direction"_s);
}

// A value the window does not take is put back as the player typed it: the window's rules turn
// it into what it stores again at the next save.
void TestVerlauf::abgelehnterWert()
{
    Offen offen(u"3Ace.sav"_s);
    QLineEdit* geld = kind(offen.fenster(), u"Text2"_s);
    tippen(geld, u"lots"_s);
    offen.speichern();
    const QString gespeichert = geld->text();
    QVERIFY(gespeichert != u"lots"_s);
    offen.ausloesen("RueckgaengigMNU");
    offen.ausloesen("WiederholenMNU");
    QCOMPARE(geld->text(), u"lots"_s);
    offen.speichern();
    QCOMPARE(geld->text(), gespeichert);
}

// Close stores the records into the image before it asks; after Cancel the image holds the
// typed driver, so an Undo must store the driver of the file again.
void TestVerlauf::gespeichertUndAbgebrochen()
{
    Offen offen(u"replay.rpl"_s);
    tippen(kind(offen.fenster(), u"tName"_s), u"Zed"_s);
    Dialoghilfe::antworte(QMessageBox::Cancel);
    QVERIFY(!offen.hauptform.Schliessen());
    offen.ausloesen("RueckgaengigMNU");
    QVERIFY(offen.speichern().second == beispiel(u"replay.rpl"_s));
}

// The driving window's content is taller than the window: Undo scrolls it to the box.
void TestVerlauf::kastenKommtInSicht()
{
    Offen offen(u"roadster.sim"_s);
    Editorfenster* fenster = offen.fenster();
    auto* ganz = kind<QScrollBar>(fenster, u"ScrollGanz"_s);
    QVERIFY(ganz->maximum() > 0);
    QLineEdit* unten = kind(fenster, u"Text4"_s);
    ganz->setValue(ganz->maximum());
    tippen(unten, u"2"_s);
    ganz->setValue(0);
    const auto sichtbar = [&] {
        const QRect wo(unten->mapTo(fenster, QPoint()), unten->size());
        return fenster->rect().contains(wo);
    };
    QVERIFY(!sichtbar());
    offen.ausloesen("RueckgaengigMNU");
    QVERIFY(sichtbar());
    QCOMPARE(QApplication::focusWidget(), unten);
}
