#include "tst_SIMs.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Farbschema.h"
#include "Simbild.h"
#include "Testumgebung.h"
#include "app/frame/Hauptform.h"
#include "base/Daten.h"
#include "base/Feldtabelle.h"
#include "driving/Linie.h"
#include "driving/SIMs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A file opened through the frame; the window goes with the frame, without the close question.
struct Offen
{
    explicit Offen(const QByteArray& inhalt)
    {
        pfad = Testumgebung::dateiAnlegen(ordner, u"auto.sim"_s, inhalt);
        hauptform = std::make_unique<Hauptform>();
        hauptform->show(); // the window's resize rules run only while it is shown
        hauptform->dateiOeffnen(ordner.path() + u'/', u"auto.sim"_s);
        // Null if the frame has no editor of this kind, as after a refused file; tests that go on
        // to use the window check this first. The frame owns the window, this is just a pointer to
        // it.
        fenster = qobject_cast<SIMs*>(hauptform->editor());
    }

    template <typename T = QLineEdit> T* feld(const char* name) const
    {
        return Eingabe::kind<T>(fenster, name);
    }

    QByteArray speichernUndLesen() const
    {
        // A failed save gives an empty array, which cannot equal an expected image, so the
        // comparison in the test fails.
        if (!hauptform->Speichern()) return {};
        return Testumgebung::dateiLesen(pfad);
    }

    // Members are destroyed in reverse order: the frame and its window go first, and the folder
    // with the file is removed after them.
    QTemporaryDir ordner;
    QString pfad;
    std::unique_ptr<Hauptform> hauptform;
    SIMs* fenster = nullptr;
};

using Eingabe::tippen;

// The thumb of a scroll bar, where the style draws it.
QRect griff(const QScrollBar* bar)
{
    // QScrollBar::initStyleOption is protected, so the option is filled by hand with the values
    // the style needs to place the thumb.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

// The texts of four widgets numbered 1 to 4, with %1 in the name as the number. A label is looked
// for first, then a line edit, which must exist because its pointer is not checked.
QStringList texte(const Offen& offen, const char* muster)
{
    QStringList ergebnis;
    for (int k = 1; k <= 4; ++k) {
        const QString name = QString::fromLatin1(muster).arg(k);
        if (auto* label = offen.fenster->findChild<QLabel*>(name))
            ergebnis << label->text();
        else
            ergebnis << offen.fenster->findChild<QLineEdit*>(name)->text();
    }
    return ergebnis;
}

} // namespace

void TestSIMs::init()
{
    // QtTest calls this before each test function and again before each data row, so no row sees
    // the messages or answers of the one before.
    Dialoghilfe::zuruecksetzen();
}

void TestSIMs::cleanup()
{
    Testumgebung::alleSchliessen();
}

void TestSIMs::gaengeNachAnzahl_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("freigegeben"); // forward gears enabled
    QTest::newRow("keine") << 0 << 0;
    QTest::newRow("vier") << 4 << 4;
    QTest::newRow("sechs") << 6 << 6;
    // Ten gears are accepted and shown as 10, but there are just six boxes to enable. Eleven is
    // refused, see abgelehnteDatei.
    QTest::newRow("zehn") << 10 << 6;
}

void TestSIMs::gaengeNachAnzahl()
{
    QFETCH(int, anzahl);
    QFETCH(int, freigegeben);
    QByteArray bild = Simbild::datei();
    bild[80] = char(anzahl);
    Offen offen(bild);
    QVERIFY(offen.fenster);
    QCOMPARE(offen.feld("GangZahl")->text(), QString::number(anzahl));
    QCOMPARE(offen.fenster->focusWidget(), offen.feld("GangZahl"));
    QVERIFY(offen.feld("GangR")->isEnabled());
    QVERIFY(offen.feld("GangN")->isEnabled());
    for (int gang = 1; gang <= 6; ++gang) {
        QLineEdit* box = offen.feld(qPrintable(u"Gang%1"_s.arg(gang)));
        QCOMPARE(box->isEnabled(), gang <= freigegeben);
        // The image holds 0.5, 1.5, 2.5 and so on from offset 96, and the first forward gear is
        // the third of them: Gang1 shows 0.5 + 1 + 1 = 2.5.
        QCOMPARE(box->text(), QString::number(0.5 + gang + 1)); // disabled boxes still show
    }
}

void TestSIMs::blaettern_data()
{
    QTest::addColumn<int>("wert");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("boxen");
    QTest::newRow("Anfang") << 0
                            << QStringList{u"0 RPM:"_s, u"500 RPM:"_s, u"1000 RPM:"_s,
                                           u"1500 RPM:"_s}
                            << QStringList{u"100"_s, u"150"_s, u"200"_s, u"250"_s};
    // The last position: four boxes over 22 points leave 22 - 4 = 18. The first box then shows
    // point 18, with 18 * 500 = 9000 RPM and 100 + 50 * 18 = 1000.
    QTest::newRow("Ende") << 18
                          << QStringList{u"9000 RPM:"_s, u"9500 RPM:"_s, u"10000 RPM:"_s,
                                         u"10500 RPM:"_s}
                          << QStringList{u"1000"_s, u"1050"_s, u"1100"_s, u"1150"_s};
}

void TestSIMs::blaettern()
{
    QFETCH(int, wert);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, boxen);
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(wert);
    QCOMPARE(texte(offen, "UMin%1"), labels);
    QCOMPARE(texte(offen, "Besch%1"), boxen);
    QVERIFY(!offen.fenster->findChild<Feldtabelle*>()->fuellt());
}

void TestSIMs::eingabeSpeichertVierWerte()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(5);
    // The texts of the other boxes, typed while paging could not store them.
    offen.fenster->beschlTextMerken(5, u"400"_s);
    offen.fenster->beschlTextMerken(7, u"junk"_s);
    const auto linie = [&](int k) { return offen.feld<Linie>(qPrintable(u"Linie%1"_s.arg(k))); };
    const float vorher5 = linie(5)->y2();
    const float vorher8 = linie(8)->y1();

    tippen(offen.feld("Besch2"), u"900"_s);

    QCOMPARE(offen.fenster->beschlText(5), u"350"_s); // the box's text, not the stale one
    QCOMPARE(offen.fenster->beschlText(6), u"900"_s);
    QCOMPARE(offen.fenster->beschlText(7), u"450"_s);
    QCOMPARE(offen.fenster->beschlWert(6), 900.0f);
    QCOMPARE(offen.fenster->beschlWert(8), 500.0f);
    QCOMPARE(linie(6)->y2(), SIMs::graphY(900));
    QCOMPARE(linie(7)->y1(), SIMs::graphY(900));
    QCOMPARE(linie(5)->y2(), vorher5);
    QCOMPARE(linie(8)->y1(), vorher8);
}

void TestSIMs::buchstabeBehaeltLetzteZahl()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(2);
    QLineEdit* box = offen.feld("Besch1");
    tippen(box, u"640"_s);
    QTest::keyClicks(box, u"x"_s);
    QCOMPARE(offen.fenster->beschlWert(2), 640.0f);
    QCOMPARE(offen.feld<Linie>("Linie2")->y2(), SIMs::graphY(640));

    offen.feld<QScrollBar>("ScrollBeschl")->setValue(10);
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(2);
    QCOMPARE(box->text(), u"640x"_s);

    const QByteArray datei = offen.speichernUndLesen();
    QCOMPARE(std::bit_cast<float>(Simbild::musterAn(datei, 152 + 4 * 2)), 640.0f);
}

// Fields nobody touched keep every bit, also where the box cannot show them exactly.
void TestSIMs::unveraendertBitgenau()
{
    QByteArray bild = Simbild::datei();
    Simbild::single(bild, 100, 1.23456791f);
    // Patterns with all exponent bits set are NaNs or infinities. They are written as bits because
    // passing a NaN through float arithmetic or text may change it, and the saved file must have
    // the same bits.
    Simbild::muster(bild, 120, 0x7fa00001u);
    Simbild::muster(bild, 296, 0xff800000u);
    Simbild::single(bild, 152 + 4 * 3, 0.1f);
    Simbild::muster(bild, 152 + 4 * 4, 0xffc12345u);
    Simbild::muster(bild, 152 + 4 * 20, 0x7fa00001u);
    Offen offen(bild);
    QVERIFY(offen.fenster);
    // Paging shows every point of the curve in a box; that is no edit.
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(18);
    // Between them the positions bring the altered points into a box: point 20 at 18, points 3 and
    // 4 at 3.
    offen.feld<QScrollBar>("ScrollBeschl")->setValue(3);
    QVERIFY(!offen.fenster->geaendert());
    QCOMPARE(offen.speichernUndLesen(), bild);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

// A point of the curve nobody edited keeps its bytes when a box beside it is typed into; an
// edit stores, also when it retypes the text shown.
void TestSIMs::kurveNurBearbeitetePunkte()
{
    const float neunStellen = 1.23456791f; // shown as 1.234568
    QByteArray bild = Simbild::datei();
    Simbild::single(bild, 152 + 4 * 1, neunStellen);
    Simbild::single(bild, 152 + 4 * 2, neunStellen);
    Offen offen(bild);
    QVERIFY(offen.fenster);
    QCOMPARE(offen.feld("Besch3")->text(), u"1.234568"_s);
    tippen(offen.feld("Besch1"), u"500"_s);
    tippen(offen.feld("Besch3"), u"1.234568"_s);
    QCOMPARE(offen.fenster->beschlWert(1), neunStellen);

    QByteArray erwartet = bild;
    Simbild::single(erwartet, 152, 500.0f);
    Simbild::single(erwartet, 152 + 4 * 2, 1.234568f);
    QCOMPARE(offen.speichernUndLesen(), erwartet);
}

void TestSIMs::eingabeSingle_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("muster");
    const quint32 groesste = 0x7f7fffffu;
    const quint32 masse = std::bit_cast<quint32>(1250.0f);
    QTest::newRow("groesste single") << "Text1" << 64 << "3.4028235e38" << groesste;
    // Slightly above the largest single, but nearer to it than to the next step, so it rounds down
    // to it and is accepted. 3.4028236e38 below lies past the halfway mark, rounds to infinity and
    // is refused.
    QTest::newRow("groesste single, neun Stellen") << "Text1" << 64 << "3.40282356e38" << groesste;
    QTest::newRow("kleinste single") << "Text1" << 64 << "-3.4028235e38" << 0xff7fffffu;
    // The field goes back to the 1250 of the file, not to a shorter text that was a valid number
    // while typing, such as 3.4. The boxes of the curve differ here: they keep the last number.
    QTest::newRow("rundet ueber die groesste") << "Text1" << 64 << "3.4028236e38" << masse;
    QTest::newRow("gleicher Text neu getippt")
        << "Gang1" << 104 << "1.234568" << std::bit_cast<quint32>(1.234568f);
}

// What a typed text stores: rounded to single first, then checked against its range.
void TestSIMs::eingabeSingle()
{
    QFETCH(QString, box);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(quint32, muster);
    QByteArray bild = Simbild::datei();
    Simbild::single(bild, 104, 1.23456791f);
    Offen offen(bild);
    QVERIFY(offen.fenster);
    tippen(offen.feld(qPrintable(box)), text);
    QByteArray erwartet = bild;
    Simbild::muster(erwartet, offset, muster);
    QCOMPARE(offen.speichernUndLesen(), erwartet);
}

void TestSIMs::felderSchreiben()
{
    QByteArray bild = Simbild::datei();
    bild[80] = 6; // a box is typed into only while it is enabled
    Offen offen(bild);
    QVERIFY(offen.fenster);
    tippen(offen.feld("GangZahl"), u"4.5"_s);
    tippen(offen.feld("Gang5"), u"3.25"_s);
    // Three kinds of input in a row: "viel" is no number and leaves the 7.5 of the file, " -2.5 "
    // is read despite its blanks, and 1e40 is too large for a single and changes nothing.
    tippen(offen.feld("Gang6"), u"viel"_s);
    tippen(offen.feld("Text4"), u" -2.5 "_s);
    tippen(offen.feld("UMinText"), u"1e40"_s);

    QByteArray erwartet = bild;
    erwartet[80] = 4;
    Simbild::single(erwartet, 120, 3.25f);
    Simbild::single(erwartet, 296, -2.5f);
    QCOMPARE(offen.speichernUndLesen(), erwartet);

    // 256 does not fit into the single byte at offset 80. The 4 from the first save stays, so the
    // file comes out the same.
    tippen(offen.feld("GangZahl"), u"256"_s);
    QCOMPARE(offen.speichernUndLesen(), erwartet);
}

void TestSIMs::gespeichertGezeigt_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<int>("offset");
    QTest::addColumn<float>("gespeichert");
    // The box as its label shows it, which the status line names.
    QTest::addColumn<QString>("name");
    // The file holds 2.5 for the first gear, 4 gears, 0.125 in Text4, 100 for the curve's start.
    // A point of the curve keeps the last number its text was while the user typed.
    QTest::newRow("deutsch, Punkt nicht genommen")
        << "de_DE"
        << "Gang1"
        << "3.5"
        << "2,5" << 104 << 2.5f << u"Ratio of gearing 1. Gear"_s;
    QTest::newRow("deutsch, Komma") << "de_DE"
                                    << "Gang1"
                                    << "3,5"
                                    << "3,5" << 104 << 3.5f << u"Ratio of gearing 1. Gear"_s;
    QTest::newRow("deutsch, Kurve") << "de_DE"
                                    << "Besch1"
                                    << "1.5"
                                    << "1" << 152 << 1.0f << u"0 RPM"_s;
    QTest::newRow("Leerzeichen") << "en_US"
                                 << "Text4"
                                 << " -2.5 "
                                 << "-2.5" << 296 << -2.5f
                                 << u"Declivity during braking/accelerating"_s;
    QTest::newRow("keine Zahl") << "en_US"
                                << "Gang1"
                                << "viel"
                                << "2.5" << 104 << 2.5f << u"Ratio of gearing 1. Gear"_s;
    QTest::newRow("Kurve, keine Zahl") << "en_US"
                                       << "Besch2"
                                       << "x"
                                       << "150" << 156 << 150.0f << u"500 RPM"_s;
    QTest::newRow("Kurve") << "en_US"
                           << "Besch2"
                           << "250.50"
                           << "250.5" << 156 << 250.5f << u"500 RPM"_s;
    QTest::newRow("Gangzahl gerundet") << "en_US"
                                       << "GangZahl"
                                       << "4.5"
                                       << "4" << -1 << 0.0f << u"Number of Gears"_s;
}

// After Save every edited box shows what was stored, in the user's number format.
void TestSIMs::gespeichertGezeigt()
{
    QFETCH(QString, sprache);
    QFETCH(QString, box);
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(int, offset);
    QFETCH(float, gespeichert);
    QFETCH(QString, name);
    const QLocale vorher;
    QLocale::setDefault(QLocale(sprache));
    const auto zurueck = qScopeGuard([&vorher] { QLocale::setDefault(vorher); });
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    tippen(offen.feld(qPrintable(box)), getippt);
    const QByteArray datei = offen.speichernUndLesen();
    QVERIFY(!datei.isEmpty());
    QLineEdit* feld = offen.feld(qPrintable(box));
    QCOMPARE(feld->text(), gezeigt);
    // A text not stored as typed is pointed out first in the status line, by the box's label,
    // and at the box itself, with what was stored.
    const QString zeile = offen.hauptform->statusBar()->currentMessage();
    QVERIFY2(zeile.startsWith(u"Not stored as typed: "_s + name + u'.') == (getippt != gezeigt),
             qPrintable(zeile));
    QCOMPARE(offen.hauptform->statusBar()->toolTip(), zeile);
    QAction* marke = feld->findChild<QAction*>(u"NichtWieGetippt"_s);
    QCOMPARE(marke != nullptr, getippt != gezeigt);
    if (marke) {
        QVERIFY2(marke->toolTip().contains(u'"' + gezeigt + u'"'), qPrintable(marke->toolTip()));
        // Edited again, the box no longer shows what that save stored.
        tippen(feld, getippt);
        QVERIFY(!feld->actions().contains(marke));
    }
    if (offset >= 0) {
        QByteArray erwartet = datei;
        Simbild::single(erwartet, offset, gespeichert);
        QCOMPARE(datei, erwartet);
    } else {
        QCOMPARE(int(datei[80]), gezeigt.toInt());
    }
}

// The graph draws in its backdrop's colours: the same picture under a light and a dark scheme.
void TestSIMs::graphInJedemSchema()
{
    const QPalette vorher = QApplication::palette();
    const auto zurueck = qScopeGuard([&vorher] { QApplication::setPalette(vorher); });
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    QWidget* graph = offen.feld<QWidget>("Picture1");
    QApplication::setPalette(Farbschema::hell());
    QCoreApplication::processEvents();
    const QImage hell = graph->grab().toImage();
    QApplication::setPalette(Farbschema::dunkel());
    QCoreApplication::processEvents();
    const QImage dunkel = graph->grab().toImage();
    QCOMPARE(dunkel, hell);
    // The axis numbers and "RPM" are in it, dark on the white backdrop.
    const auto* rpm = offen.feld<QLabel>("Label12");
    QVERIFY(rpm);
    QCOMPARE(rpm->palette().color(rpm->foregroundRole()), QColor(Qt::black));
    // The window around it follows the scheme.
    QCOMPARE(offen.fenster->palette().color(QPalette::Window),
             Farbschema::dunkel().color(QPalette::Window));
}

void TestSIMs::gangzahlDieDerLeserAblehnt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("11") << u"11"_s;
    QTest::newRow("255") << u"255"_s;
}

// A gear count the byte holds but the editor's own reader refuses is not written: Save says
// which box takes which range, and the window stays with the edits.
void TestSIMs::gangzahlDieDerLeserAblehnt()
{
    QFETCH(QString, text);
    const QByteArray bild = Simbild::datei();
    Offen offen(bild);
    QVERIFY(offen.fenster);
    tippen(offen.feld("Text4"), u"-2.5"_s);
    tippen(offen.feld("GangZahl"), text);
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!offen.hauptform->Speichern());
    QCOMPARE(Dialoghilfe::meldungen(),
             QStringList{Dokument::speicherfehlerMeldung(
                 offen.pfad, u"Number of Gears: the gear count must be from 0 to 10"_s)});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad), bild);
    QCOMPARE(offen.feld("GangZahl")->text(), text);
    QVERIFY(offen.hauptform->editor());
}

// Values far past the picture's edges are kept as they are and drawn cut by the picture.
void TestSIMs::werteUeberDenRand()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    tippen(offen.feld("Besch1"), u"1e37"_s);
    tippen(offen.feld("Besch2"), u"-1e37"_s);
    // 1e37 times the scale is about 1.7e37, which still fits into a single. One end of the line
    // lies far above the picture and the other far below it.
    QCOMPARE(offen.feld<Linie>("Linie1")->y1(), float(2885.0 - 1e37 * 1.6666666));
    QCOMPARE(offen.feld<Linie>("Linie1")->y2(), float(2885.0 + 1e37 * 1.6666666));
    const QImage bild = offen.feld<QWidget>("Picture1")->grab().toImage();
    // The first segment crosses the picture almost upright halfway along, at x = 22.5 px.
    QCOMPARE(bild.pixelColor(22, 100), QColor(Qt::red));
    QCOMPARE(bild.pixelColor(23, 100), QColor(Qt::red));
    QVERIFY(bild.pixelColor(19, 100) != QColor(Qt::red));
    QVERIFY(bild.pixelColor(26, 100) != QColor(Qt::red));
}

void TestSIMs::ziehenWirktBeimLoslassen_data()
{
    QTest::addColumn<QString>("bar");
    QTest::newRow("Kurve") << "ScrollBeschl";
    QTest::newRow("ganzes Fenster") << "ScrollGanz";
}

// A drag acts once, when the thumb is let go; a click on an arrow acts at once.
void TestSIMs::ziehenWirktBeimLoslassen()
{
    QFETCH(QString, bar);
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    auto* leiste = offen.feld<QScrollBar>(qPrintable(bar));
    // One text for both bars: ScrollBeschl changes the label and the box, ScrollGanz moves the
    // frame. The test can so ask for "changed" without knowing which bar the row names.
    const auto zustand = [&] {
        return u"%1 %2 %3"_s.arg(offen.feld<QLabel>("UMin1")->text(), offen.feld("Besch1")->text())
            .arg(offen.feld<QWidget>("Frame1")->y());
    };
    const QString vorher = zustand();

    const QPoint start = griff(leiste).center();
    QTest::mousePress(leiste, Qt::LeftButton, {}, start);
    QTest::mouseMove(leiste, start + QPoint(0, 20));
    QTest::mouseMove(leiste, start + QPoint(0, 40));
    // The thumb has moved but the value has not, which is the state of a scroll bar without
    // tracking during a drag.
    QVERIFY(leiste->sliderPosition() > 0);
    QCOMPARE(leiste->value(), 0);
    QCOMPARE(zustand(), vorher);
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, start + QPoint(0, 40));
    QCOMPARE(leiste->value(), leiste->sliderPosition());
    const QString gezogen = zustand();
    QVERIFY(gezogen != vorher);

    // Three pixels above the lower end lies the arrow that scrolls on. The drag has to stop short
    // of the maximum, or this click would change nothing.
    QTest::mouseClick(leiste, Qt::LeftButton, {},
                      QPoint(leiste->width() / 2, leiste->height() - 3));
    QVERIFY(zustand() != gezogen);
    QVERIFY(!offen.fenster->geaendert());
}

void TestSIMs::tabfolgeUndFokus()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    QStringList folge;
    QWidget* start = offen.feld("GangZahl");
    // The focus chain is a ring, so the walk ends on returning to GangZahl, which is why that box
    // is missing from the expected list. Line edits that Tab does not reach are left out.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit*>(w) && (w->focusPolicy() & Qt::TabFocus))
            folge << w->objectName();
    QCOMPARE(folge, (QStringList{u"GangR"_s, u"GangN"_s, u"Gang1"_s, u"Gang2"_s, u"Gang3"_s,
                                 u"Gang4"_s, u"Gang5"_s, u"Gang6"_s, u"Besch1"_s, u"Besch2"_s,
                                 u"Besch3"_s, u"Besch4"_s, u"UMinText"_s, u"Text1"_s, u"Text2"_s,
                                 u"Text5"_s, u"Text3"_s, u"Text4"_s}));

    // QApplication::focusWidget reports a widget of the active window, so the frame has to be
    // active before focus can be checked.
    QApplication::setActiveWindow(offen.hauptform.get());
    QVERIFY(QTest::qWaitForWindowActive(offen.hauptform.get()));
    for (const char* bar : {"ScrollGanz", "ScrollBeschl"}) {
        // Focus goes back to Text1 for each bar; otherwise the second pass could succeed on the
        // focus left by the first.
        offen.feld("Text1")->setFocus(Qt::OtherFocusReason);
        offen.feld<QScrollBar>(bar)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), offen.feld("Focuskrieger"));
    }
}

// Tab and Shift+Tab through the form: every box that takes the focus stands in view, as the
// window's bar would have put it.
void TestSIMs::fokusKommtInSicht()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    QApplication::setActiveWindow(offen.hauptform.get());
    QVERIFY(QTest::qWaitForWindowActive(offen.hauptform.get()));
    QVERIFY(offen.feld<QScrollBar>("ScrollGanz")->maximum() > 0);
    offen.feld("GangZahl")->setFocus(Qt::TabFocusReason);
    int bewegt = 0;
    for (const Qt::KeyboardModifier richtung : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int i = 0; i < 18; ++i) {
            const int vorher = offen.feld<QScrollBar>("ScrollGanz")->value();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, richtung);
            QWidget* box = QApplication::focusWidget();
            QVERIFY(box);
            const QRect lage(box->mapTo(offen.fenster, QPoint(0, 0)), box->size());
            QVERIFY2(offen.fenster->rect().contains(lage), qPrintable(box->objectName()));
            bewegt += vorher != offen.feld<QScrollBar>("ScrollGanz")->value();
        }
    }
    // The form moved on the way down and back up.
    QVERIFY(bewegt >= 2);
}

// PageDown and PageUp in the curve's boxes page the curve as its bar does; the box keeps the
// focus.
void TestSIMs::kurveMitBildTasten()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    QApplication::setActiveWindow(offen.hauptform.get());
    QVERIFY(QTest::qWaitForWindowActive(offen.hauptform.get()));
    auto* bar = offen.feld<QScrollBar>("ScrollBeschl");
    QLineEdit* box = offen.feld("Besch3");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->pageStep());
    QCOMPARE(offen.feld<QLabel>("UMin1")->text(), u"2000 RPM:"_s);
    QCOMPARE(offen.feld("Besch1")->text(), u"300"_s);
    QCOMPARE(QApplication::focusWidget(), box);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(box, Qt::Key_PageUp);
    QCOMPARE(bar->value(), bar->maximum() - bar->pageStep());
    // Paging stores nothing: the window is unchanged.
    QVERIFY(!offen.fenster->geaendert());
    // The other boxes keep their keys.
    QLineEdit* masse = offen.feld("Text1");
    masse->setFocus();
    const int stand = bar->value();
    QTest::keyClick(masse, Qt::Key_PageDown);
    QCOMPARE(bar->value(), stand);
}

void TestSIMs::graphY_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<float>("y");
    QTest::newRow("auf der Achse") << 0.0f << 2885.0f;
    QTest::newRow("tausend") << 1000.0f << float(2885.0 - 1666.6666);
    // Y grows downwards, so a negative value lies below the axis: 2885 + 300 * 1.6666666 =
    // 3384.99998.
    QTest::newRow("unter der Achse") << -300.0f << float(2885.0 + 499.99998);
}

void TestSIMs::graphY()
{
    QFETCH(float, wert);
    QFETCH(float, y);
    QCOMPARE(SIMs::graphY(wert), y);
}

void TestSIMs::scrollGanzNachGroesse()
{
    Offen offen(Simbild::datei());
    QVERIFY(offen.fenster);
    auto* bar = offen.feld<QScrollBar>("ScrollGanz");
    // Layout units are 15 to a pixel: 5295 / 15 = 353, and 6595 / 15 is 439.67, rounded to 440.
    QCOMPARE(bar->geometry(), QRect(353, 0, 17, 440)); // left 5295, height 6595
    QCOMPARE(bar->maximum(), 21);
    QCOMPARE(bar->pageStep(), 22);

    QWidget* frame1 = offen.feld<QWidget>("Frame1");
    bar->setValue(3);
    QCOMPARE(frame1->y(), 8 - 60); // 120 - 3 * 300 layout units

    // Taller than the content: nothing left to scroll, and the bar still starts at 0.
    offen.hauptform->resize(800, 1400);
    offen.hauptform->editorFenster()->resize(379, 1000);
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(bar->minimum(), 0);
    // The frame stood at -52 before; with the maximum at 0 the bar falls back to 0 and takes the
    // frame along.
    QCOMPARE(frame1->y(), 8);
}

// One window filled again for another file, as the fuzz targets reuse it: nothing of the first
// file's edits, pages or scrolling is left.
void TestSIMs::neuFuellen()
{
    QByteArray erstes = Simbild::datei();
    erstes[80] = 2;
    Testumgebung::bildLaden(erstes);
    std::unique_ptr<SIMs> fenster(Testumgebung::oeffnen<SIMs>());
    QVERIFY(fenster);
    const auto feld = [&](const char* name) {
        return fenster->findChild<QLineEdit*>(QLatin1String(name));
    };
    fenster->findChild<QScrollBar*>(u"ScrollBeschl"_s)->setValue(5);
    fenster->findChild<QScrollBar*>(u"ScrollGanz"_s)->setValue(3);
    QVERIFY(!fenster->geaendert());
    tippen(feld("Gang1"), u"9"_s);
    tippen(feld("Besch2"), u"777"_s);
    QVERIFY(fenster->geaendert());

    QByteArray zweites = Simbild::datei();
    zweites[80] = 6;
    Simbild::single(zweites, 104, 1.23456791f);
    Simbild::single(zweites, 152 + 4 * 6, 1.23456791f);
    Testumgebung::bildLaden(zweites);
    QVERIFY(fenster->fuellen());

    QVERIFY(!fenster->geaendert());
    QVERIFY(feld("Gang6")->isEnabled());
    QCOMPARE(feld("Gang1")->text(), u"1.234568"_s);
    QCOMPARE(fenster->findChild<QScrollBar*>(u"ScrollBeschl"_s)->value(), 0);
    QCOMPARE(fenster->findChild<QScrollBar*>(u"ScrollGanz"_s)->value(), 0);
    QCOMPARE(fenster->findChild<QWidget*>(u"Frame1"_s)->y(), 8);
    QCOMPARE(feld("Besch1")->text(), u"100"_s);
    QCOMPARE(fenster->beschlText(6), u"1.234568"_s);
    QCOMPARE(fenster->findChild<Linie*>(u"Linie6"_s)->y2(), SIMs::graphY(1.23456791f));
    QVERIFY(fenster->speichern().has_value());
    QCOMPARE(Testumgebung::bildAuslesen(zweites.size()), zweites);
}

// The name of the window stays behind a refused file, but nothing acts on a window that is not
// there: Save writes nothing and Close asks nothing.
void TestSIMs::abgelehnteDatei()
{
    QByteArray bild = Simbild::datei();
    bild[80] = 11;
    // Queued before Offen, whose constructor opens the file and so raises the message.
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(bild);
    QCOMPARE(
        Dialoghilfe::meldungen(),
        QStringList{u"This is no orginal Brevanto GT File! It includes an Error, because you "_s
                    u"have edited the File badly."_s});
    QCOMPARE(Dialoghilfe::gesehen().first().titel, QString());
    QVERIFY(!offen.fenster);
    QCOMPARE(Daten::aktivesFenster, u"SIMs"_s);

    // With the file gone, a save that wrote anything would create it again. Speichern still
    // reports success, as there is nothing to save.
    QVERIFY(QFile::remove(offen.pfad));
    QVERIFY(offen.hauptform->Speichern());
    QVERIFY(!QFile::exists(offen.pfad));
    offen.hauptform->Schliessen();
    // Still the one message from opening: neither saving nor closing has added another.
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QVERIFY(!offen.hauptform->editorFenster());
    QVERIFY(!offen.hauptform->findChild<SIMs*>());
}
