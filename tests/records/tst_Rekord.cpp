/*
 * Drives the record editor window against a made-up track file held in the global buffer
 * Daten::Puffer. Fresh bytes are loaded before each test; the test then opens the window, which
 * fills its boxes from the buffer, types and pages as a user would, and compares the boxes as well
 * as the raw bytes at the offsets that Rekordlayout gives. Edits are looked for in the buffer
 * after paging, saving or closing. Tests with a Hauptform go through a file on disk and lay the
 * answer to a message box ready before the call that brings it up.
 */
#include "tst_Rekord.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Testumgebung.h"
#include "app/frame/Hauptform.h"
#include "base/Daten.h"
#include "records/Rekord.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace Rekordlayout;

namespace {

// A head of 8 bytes and 15 blocks of 1192 make 17888 bytes. Only 14 blocks belong to tracks: block
// 13, counted from 0, is skipped, so track 14 starts at 8 + 14 * 1192 = 16696.
constexpr qint64 Dateigroesse = 8 + 15 * 1192;

// Every track's first holder is named after its track, so a page shows where it was read;
// every time's fourth byte is set, so a written time shows where it was written.
QByteArray datei()
{
    // 0x5A is the letter Z, so a field not overwritten below, such as a car, holds visible text
    // without an ending zero.
    QByteArray bytes(Dateigroesse, '\x5A');
    for (int strecke = 1; strecke <= Strecken; ++strecke) {
        for (int zeile = 1; zeile <= Zeilen; ++zeile) {
            // The zero ends the name early in its field; the bytes behind it stay Z, so reading
            // too far would show.
            const QByteArray name = "T" + QByteArray::number(strecke) + "R" +
                                    QByteArray::number(zeile) + QByteArray(1, '\0');
            // As many bytes go in as are taken out, which keeps the size and thereby all later
            // offsets.
            bytes.replace(namenOffset(strecke, zeile), name.size(), name);
            // Read from the low byte up, the count is 0x40 = 64, and 64 counts are one second, so
            // the boxes show 0:01.00. The length is given because the literal contains zeros.
            bytes.replace(zeitOffset(strecke, zeile), 4, QByteArray("\x40\x00\x00\x77", 4));
        }
    }
    return bytes;
}

QByteArray bytes(qint64 offset, qint64 laenge)
{
    // The constructor copies, so a result taken before a change can be compared after it. The
    // range is not checked; the caller keeps it inside the buffer.
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer + offset), laenge);
}

QString name(qint64 offset)
{
    // Reads up to the first zero byte, not to the end of the field. A name that fills all its 20
    // bytes would run on into the bytes behind it; use bytes() for such a field.
    return QString::fromLatin1(reinterpret_cast<const char*>(Daten::Puffer + offset));
}

// Text boxes need no template argument; labels and the scroll bar have to name their type. A
// Rekord window must be open.
template <typename T = QLineEdit> T* kind(const char* name)
{
    return Eingabe::kind<T>(Testumgebung::offenesFenster<Rekord>(), name);
}

// The bar rests at 1, so 0 pages one track back and 2 one track forward. The window puts it back
// to 1 afterwards; otherwise a second call with the same value would change nothing and page
// nowhere.
void blaettern(int wert)
{
    kind<QScrollBar>("HScroll1")->setValue(wert);
}

using Eingabe::tippen;

// Gives one position's boxes in the order minutes, seconds, hundredths, so that a whole time can
// be compared at once.
QStringList zeit(int zeile)
{
    QStringList texte;
    for (QLineEdit* box : Testumgebung::offenesFenster<Rekord>()->zeitBoxen(zeile))
        texte << box->text();
    return texte;
}

// Counts what reaches a widget.
class Zaehler : public QObject
{
public:
    int gemalt = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        Q_UNUSED(objekt);
        if (ereignis->type() == QEvent::Paint) ++gemalt;
        // False passes the event on, so the widget still paints as it would without the counter.
        return false;
    }
};

} // namespace

// Runs before each test and each data row, so edits and dialog answers of one do not reach the
// next. Dateiname is set by hand because no file is opened here; the window takes its title from
// it.
void TestRekord::init()
{
    Dialoghilfe::zuruecksetzen();
    Testumgebung::bildLaden(datei());
    Daten::Dateiname = QStringLiteral("brevanto.trk");
}

// A failing QCOMPARE or QVERIFY merely returns from its test function, so this still runs then and
// the next test does not meet an old window.
void TestRekord::cleanup()
{
    Testumgebung::alleSchliessen();
}

void TestRekord::oeffnen()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    QVERIFY(fenster);
    QCOMPARE(fenster->windowTitle(), QStringLiteral("brevanto.trk"));
    // The character before Azur is the accent U+00B4, not an apostrophe.
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));
    const QStringList titel{QStringLiteral("Track:"), QStringLiteral("Position"),
                            QStringLiteral("Record-owner"), QStringLiteral("Car"),
                            QStringLiteral("Time")};
    for (int i = 0; i < titel.size(); ++i)
        QCOMPARE(kind<QLabel>(qPrintable(QStringLiteral("Label%1").arg(i + 1)))->text(), titel[i]);
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T1R1"));
    QCOMPARE(fenster->namenBox(8)->text(), QStringLiteral("T1R8"));
    QCOMPARE(zeit(8),
             (QStringList{QStringLiteral("0"), QStringLiteral("01"), QStringLiteral("00")}));
    QCOMPARE(fenster->focusWidget(), fenster->namenBox(1));
    QCOMPARE(kind<QScrollBar>("HScroll1")->value(), 1);
    // Filling the boxes changes their texts too; that must not count as an edit.
    QVERIFY(!fenster->geaendert());
}

// Pages back from the first track and forward from the last, with an edit on each page, to show
// that leaving a page stores it at the offsets of its own track.
void TestRekord::blaetternUmDieEcke()
{
    // Block 13 starts at 8 + 13 * 1192 = 15504, right before the block of track 14. It is copied
    // before the window opens, so that a page stored one block too early is noticed.
    const QByteArray block13 = Testumgebung::bildAuslesen(Dateigroesse).mid(15504, 1192);
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    tippen(fenster->namenBox(1), QStringLiteral("Eins"));

    blaettern(0);
    QCOMPARE(fenster->strecke(), 14);
    QCOMPARE(kind("Text1")->text(), QStringLiteral("Corsica"));
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T14R1"));
    QCOMPARE(kind<QScrollBar>("HScroll1")->value(), 1);
    QCOMPARE(name(namenOffset(1, 1)), QStringLiteral("Eins"));

    tippen(fenster->namenBox(2), QStringLiteral("Vierzehn"));
    blaettern(2);
    QCOMPARE(fenster->strecke(), 1);
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("Eins"));
    // The offset is spelled out so that it does not depend on namenOffset: 16696 for the block,
    // 424 up to its first record, 76 for one record further.
    QCOMPARE(name(16696 + 424 + 76), QStringLiteral("Vierzehn"));
    QCOMPARE(Testumgebung::bildAuslesen(Dateigroesse).mid(15504, 1192), block13);
}

void TestRekord::vierzehnSchritte()
{
    const QByteArray vorher = Testumgebung::bildAuslesen(Dateigroesse);
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    // Each round checks the page and then leaves it, so round 14 checks track 14 and its step
    // wraps to track 1.
    for (int schritt = 1; schritt <= Strecken; ++schritt) {
        QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T%1R1").arg(fenster->strecke()));
        blaettern(2);
    }
    QCOMPARE(fenster->strecke(), 1);
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T1R1"));
    // Every page left is stored, and a page without an edit keeps its bytes, the times'
    // fourth bytes included.
    QCOMPARE(Testumgebung::bildAuslesen(Dateigroesse), vorher);
    // Paging stores what the file held; it is no edit of the user's.
    QVERIFY(!fenster->geaendert());
}

void TestRekord::blaetternMitDerMaus_data()
{
    QTest::addColumn<QString>("wo"); // "Schieber": the thumb, dragged; "links"/"rechts": a click
    QTest::addColumn<int>("weg");    // pixels the hand moves while it holds the thumb
    QTest::addColumn<int>("strecke");

    QTest::newRow("Schieber nach rechts gezogen") << "Schieber" << 6 << 2;
    // The distance must not matter: 200 pixels page one track, just as 6 do.
    QTest::newRow("Schieber weit nach rechts gezogen") << "Schieber" << 200 << 2;
    QTest::newRow("Schieber nach links gezogen") << "Schieber" << -6 << 14;
    QTest::newRow("Schieber nur gedrueckt") << "Schieber" << 0 << 1;
    QTest::newRow("rechter Pfeil") << "rechts" << 0 << 2;
    QTest::newRow("linker Pfeil") << "links" << 0 << 14;
}

// Any drag or click pages the way its direction says, one track at a time.
void TestRekord::blaetternMitDerMaus()
{
    QFETCH(QString, wo);
    QFETCH(int, weg);
    QFETCH(int, strecke);

    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    auto* leiste = kind<QScrollBar>("HScroll1");
    // A style that draws a thumb in the short groove, as Linux's does; Windows' draws none there,
    // and then nothing can be dragged.
    QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(stil);
    // QWidget::setStyle does not take ownership, so the bar is made the parent and deletes the
    // style with itself.
    stil->setParent(leiste);
    leiste->setStyle(stil);
    // QScrollBar::initStyleOption is protected, so the option is filled by hand. Range, steps and
    // position have to match the bar's, or the rectangle computed from them would miss the part
    // the mouse should hit.
    QStyleOptionSlider option;
    option.initFrom(leiste);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = leiste->minimum();
    option.maximum = leiste->maximum();
    option.sliderPosition = leiste->sliderPosition();
    option.sliderValue = leiste->value();
    option.singleStep = leiste->singleStep();
    option.pageStep = leiste->pageStep();
    // A wo other than "Schieber" and "rechts" ends up at the left arrow, so a misspelt row would
    // click there.
    const auto teil = wo == QLatin1String("Schieber") ? QStyle::SC_ScrollBarSlider
                      : wo == QLatin1String("rechts") ? QStyle::SC_ScrollBarAddLine
                                                      : QStyle::SC_ScrollBarSubLine;
    const QRect stelle =
        leiste->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, leiste);
    // If the style has no such part, the rectangle is empty and its centre would be no useful
    // place to press.
    QVERIFY2(stelle.isValid(), qPrintable(wo));

    const QPoint von = stelle.center();
    const QPoint bis = von + QPoint(weg, 0);
    QTest::mousePress(leiste, Qt::LeftButton, {}, von);
    // With weg 0 no move is sent, so the row that only presses the thumb, like the arrow rows, is
    // a plain press and release.
    if (weg != 0) QTest::mouseMove(leiste, bis);
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, bis);

    QCOMPARE(fenster->strecke(), strecke);
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T%1R1").arg(strecke));
    // The slider position can differ from the value during a drag, so both have to be back at the
    // middle, ready for the next step either way.
    QCOMPARE(leiste->value(), 1);
    QCOMPARE(leiste->sliderPosition(), 1);
}

// The bar never keeps the focus; PageDown and PageUp in a record box page as its arrows do,
// storing the page first, and the box keeps the focus.
void TestRekord::blaetternMitTasten()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    QApplication::setActiveWindow(fenster);
    // Only the active window has a focus widget in the sense of QApplication, so the focus checks
    // below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QLineEdit* box = fenster->zeitBoxen(3)[1];
    box->setFocus();
    tippen(fenster->namenBox(1), QStringLiteral("Eins"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_PageDown);
    QCOMPARE(fenster->strecke(), 2);
    QCOMPARE(fenster->namenBox(1)->text(), QStringLiteral("T2R1"));
    QCOMPARE(name(namenOffset(1, 1)), QStringLiteral("Eins"));
    QCOMPARE(QApplication::focusWidget(), box);
    // From track 2 the first PageUp leads to track 1, the second round the corner to track 14.
    QTest::keyClick(box, Qt::Key_PageUp);
    QTest::keyClick(box, Qt::Key_PageUp);
    QCOMPARE(fenster->strecke(), 14);
    QCOMPARE(kind<QScrollBar>("HScroll1")->value(), 1);
    // With a modifier the key is the box's own.
    QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(fenster->strecke(), 14);
}

void TestRekord::text1UndFokus()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    // Even a text set by code must not stay in Text1, which shows the track's name.
    kind("Text1")->setText(QStringLiteral("Nirgendwo"));
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));

    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // The focus first goes to another box; otherwise the check could pass just because the first
    // name had it already.
    fenster->autoBox(3)->setFocus();
    kind("Text1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), fenster->namenBox(1));
    fenster->autoBox(3)->setFocus();
    kind<QScrollBar>("HScroll1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), fenster->namenBox(1));
}

void TestRekord::text1OhneCaret()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    const int blinken = QApplication::cursorFlashTime();
    // The flash time covers both phases of the caret, so 40 ms means a change every 20 ms and
    // about ten repaints in the 200 ms counted below.
    QApplication::setCursorFlashTime(40);
    QLineEdit* text1 = kind("Text1");
    QTest::mouseClick(text1, Qt::LeftButton);
    // Repaints caused by the click and the change of focus have to be over before counting begins.
    QTest::qWait(60);

    // A caret blinking in Text1 would repaint it every 20 ms.
    Zaehler zaehler;
    text1->installEventFilter(&zaehler);
    QTest::qWait(200);
    text1->removeEventFilter(&zaehler);
    // The flash time holds for the whole application. It is set back before the comparisons,
    // because a failing one returns at once and would leave it changed for later tests.
    QApplication::setCursorFlashTime(blinken);
    QCOMPARE(QApplication::focusWidget(), fenster->namenBox(1));
    QCOMPARE(zaehler.gemalt, 0);
}

void TestRekord::speichernZeigtGespeichertes()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    const auto boxen = fenster->zeitBoxen(3);
    tippen(boxen[0], QStringLiteral("1"));
    tippen(boxen[1], QStringLiteral("2"));
    tippen(boxen[2], QStringLiteral("2"));
    tippen(fenster->zeitBoxen(4)[1], QStringLiteral("zwei"));
    QVERIFY(fenster->geaendert());

    QVERIFY(fenster->speichern().ok());
    // 1:02.02 is 62.02 seconds, times 64 gives 3969.28, stored as 3969. Read back, 3969 / 64 =
    // 62.0156 seconds, cut to 1:02.01, so the last box shows 01 where 2 was typed.
    QCOMPARE(zeit(3), (QStringList{QStringLiteral("1"), QStringLiteral("02"),
                                   QStringLiteral("01")})); // count 3969
    // Text that is no number counts as 0, so the former 0:01.00 becomes 0:00.00.
    QCOMPARE(zeit(4),
             (QStringList{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("00")}));
    QCOMPARE(zeit(5),
             (QStringList{QStringLiteral("0"), QStringLiteral("01"), QStringLiteral("00")}));
    // The edited times are written, fourth byte 0; the others keep their bytes.
    QCOMPARE(bytes(zeitOffset(1, 3), 4), QByteArray("\x81\x0F\x00\x00", 4));
    QCOMPARE(bytes(zeitOffset(1, 4), 4), QByteArray("\x00\x00\x00\x00", 4));
    QCOMPARE(bytes(zeitOffset(1, 5), 4), QByteArray("\x40\x00\x00\x77", 4));
}

void TestRekord::textGekuerzt_data()
{
    QTest::addColumn<bool>("auto_");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QByteArray>("feld");

    // The character takes two UTF-16 units, so ten of them have a QString length of 20. In the
    // field each becomes one question mark and counts once: 10 and the letters a to i fill the 19
    // places, and XYZ is cut.
    const QString emoji = QString::fromUtf8("\U0001F3CE").repeated(10);
    QTest::newRow("Name mit 25 Zeichen")
        << false << QString(25, u'n') << QString(19, u'n') << QByteArray(19, 'n') + '\0';
    QTest::newRow("Auto: zehn Emoji, dann Buchstaben")
        << true << emoji + QStringLiteral("abcdefghiXYZ")
        << QString(10, u'?') + QStringLiteral("abcdefghi")
        << QByteArray(10, '?') + "abcdefghi" + '\0';
}

void TestRekord::textGekuerzt()
{
    QFETCH(bool, auto_);
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(QByteArray, feld);

    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    QLineEdit* box = auto_ ? fenster->autoBox(2) : fenster->namenBox(2);
    tippen(box, getippt);
    // QLineEdit sets this flag for typing and clears it in setText, so the check confirms that
    // tippen acts as a user does.
    QVERIFY(box->isModified());

    QVERIFY(fenster->speichern().ok());
    QCOMPARE(box->text(), gezeigt);
    const qint64 offset = auto_ ? autoOffset(1, 2) : namenOffset(1, 2);
    QCOMPARE(bytes(offset, feld.size()), feld);
}

void TestRekord::getipptStattVerglichen_data()
{
    QTest::addColumn<bool>("neuGetippt");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("zeitfeld");

    // A name of 20 characters without a zero, and a count beyond 59:59.99: both are shown as
    // far as the boxes can; retyping what they show is an edit, even to the same text.
    QTest::newRow("unberuehrt") << false << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                << QByteArray("\x00\x84\x03\x7F", 4);
    QTest::newRow("gleich getippt")
        << true << QByteArray("ABCDEFGHIJKLMNOPQRS\0", 20) << QByteArray("\xFF\x83\x03\x00", 4);
}

void TestRekord::getipptStattVerglichen()
{
    QFETCH(bool, neuGetippt);
    // Within this function the variable hides the helper name(), so the stored field is read with
    // bytes().
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, zeitfeld);

    QByteArray inhalt = datei();
    inhalt.replace(namenOffset(1, 6), 20, "ABCDEFGHIJKLMNOPQRST");
    inhalt.replace(zeitOffset(1, 6), 4, QByteArray("\x00\x84\x03\x7F", 4));
    Testumgebung::bildLaden(inhalt);
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    QCOMPARE(fenster->namenBox(6)->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(zeit(6),
             (QStringList{QStringLiteral("59"), QStringLiteral("59"), QStringLiteral("99")}));
    if (neuGetippt) {
        tippen(fenster->namenBox(6), fenster->namenBox(6)->text());
        tippen(fenster->zeitBoxen(6)[2], QStringLiteral("99"));
    }
    QCOMPARE(fenster->geaendert(), neuGetippt);

    QVERIFY(fenster->speichern().ok());
    QCOMPARE(bytes(namenOffset(1, 6), 20), name);
    QCOMPARE(bytes(zeitOffset(1, 6), 4), zeitfeld);
}

// Loads another file under an open window that still holds a stored edit on track 1 and an unsaved
// one on track 2.
void TestRekord::erneutFuellen()
{
    Rekord* fenster = Testumgebung::oeffnen<Rekord>();
    tippen(fenster->namenBox(6), QStringLiteral("Vorige Datei"));
    blaettern(2);
    tippen(fenster->namenBox(6), QStringLiteral("Auch vorige"));
    QVERIFY(fenster->geaendert());

    QByteArray andere = datei();
    andere.replace(namenOffset(1, 6), 20, "ABCDEFGHIJKLMNOPQRST");
    Testumgebung::bildLaden(andere);
    QVERIFY(fenster->fuellen());
    QCOMPARE(fenster->strecke(), 1);
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));
    QCOMPARE(fenster->namenBox(6)->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    QVERIFY(!fenster->geaendert());

    // Nothing of the previous file counts as an edit: the long name stays whole.
    QVERIFY(fenster->speichern().ok());
    // A mark left on this box would have stored the text again, as 19 characters and a zero; all
    // 20 bytes being there shows that the mark is gone.
    QCOMPARE(bytes(namenOffset(1, 6), 20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
}

void TestRekord::zuKurz_data()
{
    QTest::addColumn<qint64>("laenge");
    QTest::addColumn<bool>("abgelehnt");

    // The last field is the time of Corsica's eighth position, four bytes at 17724.
    QTest::newRow("ohne das letzte Byte") << mindestlaenge() - 1 << true;
    QTest::newRow("bis zum letzten Feld") << mindestlaenge() << false;
    QTest::newRow("nur der Kopf") << qint64(8) << true;
    QTest::newRow("leer") << qint64(0) << true;
}

void TestRekord::zuKurz()
{
    QFETCH(qint64, laenge);
    QFETCH(bool, abgelehnt);
    // The last record starts at 16696 + 424 + 7 * 76 = 17652, its time 72 bytes further at 17724,
    // and four bytes more make 17728. The remaining 160 bytes of a full file are not needed.
    QCOMPARE(mindestlaenge(), 17728);

    // What an earlier file left in the image past this one's end must show nowhere.
    Testumgebung::bildLaden(QByteArray(Dateigroesse, '\x5A'));
    const QByteArray inhalt = datei().left(laenge);
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("kurz.trk"), inhalt);
    Hauptform hauptform;
    // The message comes up inside dateiOeffnen, so its answer has to be ready before the call.
    if (abgelehnt) Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.dateiOeffnen(ordner.path() + u'/', QStringLiteral("kurz.trk"));
    QCOMPARE(hauptform.editorFenster(QStringLiteral("Rekord")) == nullptr, abgelehnt);
    QCOMPARE(Dialoghilfe::meldungen(),
             abgelehnt ? QStringList{QStringLiteral("This File is not correct!")} : QStringList{});
    if (abgelehnt) QCOMPARE(Dialoghilfe::gesehen().front().titel, QString());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QVERIFY(hauptform.Speichern());
    // Saving must keep the length found on disk: a file of 17728 bytes is not padded to 17888, and
    // a refused one keeps its size too.
    QCOMPARE(Testumgebung::dateiLesen(pfad).size(), laenge);

    // The extract, read without a window, has to refuse the same lengths as the editor and with
    // the same message.
    const Auszug auszug = TrkAuszug();
    QCOMPARE(auszug.fehler, abgelehnt ? QStringLiteral("This File is not correct!") : QString());
    QCOMPARE(auszug.felder().isEmpty(), abgelehnt);

    // Only an accepted file leaves an editor window whose closing needs an answer.
    if (!abgelehnt) {
        Dialoghilfe::antworte(QMessageBox::No);
        hauptform.Schliessen();
    }
}

// Closing stores the page in the buffer before it asks. Cancel therefore leaves the window open
// with the text as stored, 19 of the 25 characters typed, while the file on disk is unchanged.
void TestRekord::abbrechenBehaeltGespeicherteSeite()
{
    QTemporaryDir ordner;
    const QString pfad =
        Testumgebung::dateiAnlegen(ordner, QStringLiteral("brevanto.trk"), datei());
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + u'/', QStringLiteral("brevanto.trk"));
    QMdiSubWindow* sub = hauptform.editorFenster(QStringLiteral("Rekord"));
    QVERIFY(sub);
    tippen(Testumgebung::offenesFenster<Rekord>()->autoBox(1), QString(25, u'c'));

    Dialoghilfe::antworte(QMessageBox::Cancel);
    hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QVERIFY(hauptform.editorFenster(QStringLiteral("Rekord")));
    QCOMPARE(Daten::Abbruch, Daten::Wahr);
    QCOMPARE(Testumgebung::offenesFenster<Rekord>()->autoBox(1)->text(), QString(19, u'c'));
    QCOMPARE(name(autoOffset(1, 1)), QString(19, u'c'));
    QCOMPARE(Testumgebung::dateiLesen(pfad), datei());

    // After Cancel the window is still there, so it takes a second attempt, answered with No, to
    // close it.
    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
    QVERIFY(!hauptform.editorFenster(QStringLiteral("Rekord")));
}

// The extension is lowered to trk before it selects the editor, while the title keeps the name as
// it was given.
void TestRekord::grossgeschriebeneEndung()
{
    QTemporaryDir ordner;
    Testumgebung::dateiAnlegen(ordner, QStringLiteral("RECORDS.TRK"), datei());
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + u'/', QStringLiteral("RECORDS.TRK"));
    QVERIFY(Dialoghilfe::meldungen().isEmpty());
    QCOMPARE(Daten::Endung, QStringLiteral("trk"));
    QCOMPARE(Daten::aktivesFenster, QStringLiteral("Rekord"));
    QVERIFY(hauptform.editorFenster(QStringLiteral("Rekord")));
    // [*] is Qt's placeholder for the mark of a modified window; windowTitle returns it literally,
    // though the title bar does not show it so.
    QCOMPARE(Testumgebung::offenesFenster<Rekord>()->windowTitle(),
             QStringLiteral("RECORDS.TRK[*]"));

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}
