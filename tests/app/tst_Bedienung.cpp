#include "tst_Bedienung.h"

#include "Dialoghilfe.h"
#include "Farbschema.h"
#include "Testart.h"
#include "Testumgebung.h"
#include "Vertrag.h"
#include "app/files/Einstellungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/Hintergrund.h"
#include "app/frame/InfoFenster.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The caption as the user reads it, and the letter Alt takes it by.
QString worte(const QString& text)
{
    QString ohne = text;
    return ohne.remove(u'&');
}

QChar zugriffstaste(const QString& text)
{
    const qsizetype stelle = text.indexOf(u'&');
    return stelle >= 0 && stelle + 1 < text.size() ? text.at(stelle + 1).toUpper() : QChar();
}

struct Rahmen
{
    QTemporaryDir ordner;
    QString pfad = Testumgebung::dateiAnlegen(ordner, u"a.tst"_s, "abcdXYZ");
    Hauptform hauptform{{Testart::zeile()}};

    Rahmen()
    {
        hauptform.show();
        QApplication::setActiveWindow(&hauptform);
    }
    void oeffnen() { hauptform.dateiOeffnen(ordner.path() + u'/', u"a.tst"_s); }
    QMdiSubWindow* sub() const { return hauptform.editorFenster(u"Testfenster"_s); }
    // Keys go where the user's focus is.
    QWidget* fokus()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget() : &hauptform;
    }
    // Types over the box's text, as a user who selected it first.
    void tippen(const QString& text)
    {
        Testart::box()->setFocus();
        QTest::keyClick(Testart::box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Testart::box(), text);
    }
};

QMenu* offenesMenue(const Hauptform& hauptform)
{
    for (QMenu* menue : hauptform.menuBar()->findChildren<QMenu*>())
        if (menue->isVisible()) return menue;
    return nullptr;
}

} // namespace

namespace {
// One contract case of each kind, by name: its fixture opens that kind's window.
QStringList eineDateiJeArt()
{
    QStringList faelle;
    QStringList endungen;
    for (const Vertragsfall& fall : vertragsfaelle()) {
        const QString endung = fall.dateiname.section(u'.', -1);
        if (!endungen.contains(endung)) faelle << fall.name;
        endungen << endung;
    }
    return faelle;
}

// No file opened before: the File menu as specified.
void zuletztLeeren()
{
    for (const QString& pfad : Einstellungen::zuletztGeoeffnet())
        Einstellungen::zuletztEntfernen(pfad);
}

// Opens the named case's file in the frame; false for a name that is no case.
bool fallOeffnen(Hauptform& hauptform, const QTemporaryDir& ordner, const QString& name)
{
    for (const Vertragsfall& fall : vertragsfaelle())
        if (fall.name == name) {
            Testumgebung::dateiAnlegen(ordner, fall.dateiname, fall.datei());
            hauptform.dateiOeffnen(ordner.path() + u'/', fall.dateiname);
            return hauptform.editor();
        }
    return false;
}
} // namespace

void TestBedienung::init()
{
    Dialoghilfe::zuruecksetzen();
    Daten::Pfad.clear();
    Daten::Endung.clear();
    Daten::aktivesFenster.clear();
}

void TestBedienung::cleanup()
{
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestBedienung::zugriffstasten()
{
    zuletztLeeren();
    Hauptform hauptform;
    QStringList menues;
    QString titelTasten;
    for (QAction* menue : hauptform.menuBar()->actions()) {
        titelTasten += zugriffstaste(menue->text());
        QStringList eintraege;
        QString tasten;
        for (QAction* eintrag : menue->menu()->actions()) {
            if (eintrag->isSeparator()) continue;
            const QChar taste = zugriffstaste(eintrag->text());
            QVERIFY2(!taste.isNull(), qPrintable(eintrag->objectName()));
            QVERIFY2(!tasten.contains(taste), qPrintable(eintrag->objectName()));
            tasten += taste;
            eintraege << worte(eintrag->text());
        }
        menues << worte(menue->text()) + u": "_s + eintraege.join(u", "_s) + u" ["_s + tasten +
                      u']';
    }
    // The words stay the menu's own; each item gets a letter of its own within its menu.
    QCOMPARE(titelTasten, u"FEH"_s);
    QCOMPARE(menues, QStringList({u"File: Open..., Close, Save, Show Changes..., Reload "
                                  u"Automatically, Restore Backup..., "
                                  u"Exit [OCSHARX]"_s,
                                  u"Edit: Undo, Redo, Revert [URV]"_s,
                                  u"Help: Concise, Website, eMail, Language, Info... [CWMLI]"_s}));
}

void TestBedienung::menueMitTasten()
{
    Rahmen r;
    QVERIFY(QTest::qWaitForWindowActive(&r.hauptform));
    // Alt+H opens Help, I there opens the info window.
    QString titel;
    Dialoghilfe::mitFenster([&](QWidget* fenster) {
        titel = fenster->windowTitle();
        QTest::keyClick(fenster, Qt::Key_Escape);
    });
    QTest::keyClick(r.fokus(), Qt::Key_H, Qt::AltModifier);
    QMenu* hilfe = offenesMenue(r.hauptform);
    QVERIFY(hilfe);
    QCOMPARE(hilfe->objectName(), u"HilfeMNU"_s);
    QTest::keyClick(hilfe, Qt::Key_I);
    QTRY_COMPARE(titel, u"Info..."_s);
    QTRY_VERIFY(!offenesMenue(r.hauptform));

    // F10 opens File; Escape leaves it without a command.
    // The offscreen platform gives the frame no activation back once a dialog went.
    QApplication::setActiveWindow(&r.hauptform);
    QTest::keyClick(r.fokus(), Qt::Key_F10);
    QTRY_VERIFY(offenesMenue(r.hauptform));
    QMenu* datei = offenesMenue(r.hauptform);
    QCOMPARE(datei->objectName(), u"DateiMNU"_s);
    QTest::keyClick(datei, Qt::Key_Escape);
    QTRY_VERIFY(!offenesMenue(r.hauptform));

    // Alt+F and X end the program.
    QTest::keyClick(r.fokus(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(offenesMenue(r.hauptform));
    QTest::keyClick(offenesMenue(r.hauptform), Qt::Key_X);
    QTRY_VERIFY(!r.hauptform.isVisible());
}

void TestBedienung::standardtasten_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("standard");
    QTest::newRow("Open") << u"OeffnenMNU"_s << int(QKeySequence::Open);
    QTest::newRow("Save") << u"SpeichernMNU"_s << int(QKeySequence::Save);
    QTest::newRow("Close") << u"SchliessenMNU"_s << int(QKeySequence::Close);
    QTest::newRow("Exit") << u"BeendenMNU"_s << int(QKeySequence::Quit);
    QTest::newRow("Concise") << u"KurzanleitungMNU"_s << int(QKeySequence::HelpContents);
}

void TestBedienung::standardtasten()
{
    QFETCH(QString, eintrag);
    QFETCH(int, standard);
    Rahmen r;
    r.oeffnen();
    QVERIFY(QTest::qWaitForWindowActive(&r.hauptform));
    r.tippen(u"wx"_s);

    // The menu shows the platform's key; Exit, which has none on Windows, takes Ctrl+Q there.
    auto* aktion = r.hauptform.findChild<QAction*>(eintrag);
    QList<QKeySequence> tasten = QKeySequence::keyBindings(QKeySequence::StandardKey(standard));
    if (tasten.isEmpty()) tasten << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QCOMPARE(aktion->shortcuts(), tasten);
    QCOMPARE(aktion->shortcut(), tasten.first());
    if (standard == QKeySequence::Close) QVERIFY(tasten.contains(QKeySequence(u"Ctrl+W"_s)));
#ifdef Q_OS_WIN
    if (standard == QKeySequence::Close) QVERIFY(tasten.contains(QKeySequence(u"Ctrl+F4"_s)));
#endif

    // Every key of the item does its command, typed where the user types.
    for (const QKeySequence& taste : std::as_const(tasten)) {
        if (!r.sub()) r.oeffnen();
        r.tippen(u"wx"_s);
        Dialoghilfe::zuruecksetzen();
        switch (standard) {
        case QKeySequence::Open:
            Dialoghilfe::antworte(QMessageBox::No);
            Dialoghilfe::dialogAbbrechen();
            QTest::keySequence(r.fokus(), taste);
            QCOMPARE(Dialoghilfe::meldungen(), QStringList({u"Save Changes?"_s}));
            QVERIFY(!r.sub());
            break;
        case QKeySequence::Save:
            QTest::keySequence(r.fokus(), taste);
            QCOMPARE(Testumgebung::dateiLesen(r.pfad), QByteArray("wx\0\0XYZ", 7));
            Testumgebung::dateiAnlegen(r.ordner, u"a.tst"_s, "abcdXYZ");
            Dialoghilfe::antworte(QMessageBox::No);
            r.hauptform.Schliessen();
            break;
        case QKeySequence::Close:
            Dialoghilfe::antworte(QMessageBox::No);
            QTest::keySequence(r.fokus(), taste);
            QCOMPARE(Dialoghilfe::meldungen(), QStringList({u"Save Changes?"_s}));
            QTRY_VERIFY(!r.sub());
            break;
        case QKeySequence::HelpContents:
            Dialoghilfe::mitFenster([](QWidget* fenster) {
                QVERIFY(fenster->windowTitle() == u"Concise"_s);
                QTest::keyClick(fenster, Qt::Key_Escape);
            });
            QTest::keySequence(r.fokus(), taste);
            QVERIFY(Dialoghilfe::allesBeantwortet());
            Dialoghilfe::antworte(QMessageBox::No);
            r.hauptform.Schliessen();
            break;
        default:
            Dialoghilfe::antworte(QMessageBox::No);
            QTest::keySequence(r.fokus(), taste);
            QTRY_VERIFY(!r.hauptform.isVisible());
            r.hauptform.show();
            QApplication::setActiveWindow(&r.hauptform);
            break;
        }
        QVERIFY(Dialoghilfe::allesBeantwortet());
    }
}

void TestBedienung::aenderungsmarke()
{
    Rahmen r;
    r.oeffnen();
    QMdiSubWindow* sub = r.sub();
    // Qt's marker place: shown as "*" while the window is changed, hidden otherwise.
    QCOMPARE(sub->windowTitle(), u"a.tst[*]"_s);
    QVERIFY(!sub->isWindowModified());
    r.tippen(u"w"_s);
    QVERIFY(sub->isWindowModified());
    QVERIFY(r.hauptform.Speichern());
    QVERIFY(!sub->isWindowModified());
    r.tippen(u"x"_s);
    QVERIFY(sub->isWindowModified());
    // A refused save keeps the mark: nothing was written.
    Testart::schreiberVerweigert = true;
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!r.hauptform.Speichern());
    QVERIFY(sub->isWindowModified());
    Testart::schreiberVerweigert = false;
    Dialoghilfe::antworte(QMessageBox::No);
    r.hauptform.Schliessen();

#ifndef Q_OS_WIN
    // A name with Qt's placeholder in it shows as it is (Windows takes no "*" in a name).
    Testumgebung::dateiAnlegen(r.ordner, u"b[*].tst"_s, "abcd");
    r.hauptform.dateiOeffnen(r.ordner.path() + u'/', u"b[*].tst"_s);
    QCOMPARE(r.sub()->windowTitle(), u"b[*][*].tst[*]"_s);
    Dialoghilfe::antworte(QMessageBox::No);
    r.hauptform.Schliessen();
#endif
}

namespace {
// The recent files as the File menu shows them, between Restore Backup... and Exit.
QStringList zuletztImMenue(const Hauptform& hauptform)
{
    QStringList eintraege;
    bool dazwischen = false;
    for (QAction* eintrag : hauptform.findChild<QMenu*>(u"DateiMNU"_s)->actions()) {
        if (eintrag->objectName() == u"BeendenMNU"_s) break;
        if (dazwischen) eintraege << (eintrag->isSeparator() ? u"-"_s : eintrag->text());
        if (eintrag->objectName() == u"WiederherstellenMNU"_s) dazwischen = true;
    }
    return eintraege;
}
} // namespace

void TestBedienung::zuletztGeoeffnet()
{
    zuletztLeeren();
    Rahmen r;
    QCOMPARE(zuletztImMenue(r.hauptform), QStringList());
    QStringList pfade;
    for (int i = 0; i < 9; ++i) {
        const QString name = u"d%1&.tst"_s.arg(i);
        pfade.prepend(Testumgebung::dateiAnlegen(r.ordner, name, "abcd"));
        if (r.sub()) Dialoghilfe::antworte(QMessageBox::No);
        r.hauptform.pfadOeffnen(pfade.first());
    }
    // The newest first, eight of them, numbered, each path once.
    QStringList erwartet{u"-"_s};
    for (int i = 0; i < 8; ++i)
        erwartet << u"&%1 "_s.arg(i + 1) +
                        QDir::toNativeSeparators(pfade.at(i)).replace(u'&', u"&&"_s);
    erwartet << u"-"_s;
    QCOMPARE(zuletztImMenue(r.hauptform), erwartet);
    QCOMPARE(Einstellungen::zuletztGeoeffnet(), pfade.mid(0, 8));

    // Choosing one opens it as Open does, after the close question, and puts it first.
    Dialoghilfe::antworte(QMessageBox::No);
    r.hauptform.findChild<QAction*>(u"ZuletztMNU3"_s)->trigger();
    QTRY_VERIFY(Daten::Pfad == pfade.at(2));
    QVERIFY(r.sub());
    QCOMPARE(Einstellungen::zuletztGeoeffnet().first(), pfade.at(2));

    // One that is gone: the open's message, and it leaves the list.
    QFile::remove(pfade.at(4));
    QVERIFY(Dialoghilfe::allesBeantwortet());
    Dialoghilfe::zuruecksetzen();
    Dialoghilfe::antworte(QMessageBox::No);
    Dialoghilfe::antworte(QMessageBox::Ok);
    r.hauptform.findChild<QAction*>(u"ZuletztMNU5"_s)->trigger();
    QTRY_VERIFY(Dialoghilfe::meldungen().size() == 2);
    QCOMPARE(Dialoghilfe::meldungen().last(), u"Can not open the File!"_s);
    QVERIFY(!Einstellungen::zuletztGeoeffnet().contains(pfade.at(4)));
    QCOMPARE(zuletztImMenue(r.hauptform).size(), 9);
    // Kept in the settings: a new frame shows them.
    Hauptform neu{{Testart::zeile()}};
    QCOMPARE(zuletztImMenue(neu), zuletztImMenue(r.hauptform));
}

void TestBedienung::fensterlage_data()
{
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("auf dem Schirm") << QRect(40, 30, 700, 560) << true;
    QTest::newRow("neben jedem Schirm") << QRect(20000, 15000, 700, 560) << false;
}

void TestBedienung::fensterlage()
{
    QFETCH(QRect, lage);
    QFETCH(bool, gleich);
    {
        Hauptform hauptform;
        hauptform.show();
        hauptform.setGeometry(lage);
        QCoreApplication::processEvents();
        hauptform.Beenden();
    }
    Hauptform hauptform;
    hauptform.lageWiederherstellen();
    hauptform.show();
    QCoreApplication::processEvents();
    QCOMPARE(hauptform.size(), lage.size());
    if (gleich) QCOMPARE(hauptform.geometry(), lage);
    // Wherever it stood, it comes back on a screen that exists.
    QVERIFY(hauptform.screen()->availableGeometry().intersects(hauptform.frameGeometry()));
}

// The first time the frame stands centred on the screen, and a message of a file opened from
// the command line (once the frame is shown, as main() does) stands centred over it.
void TestBedienung::meldungUeberDemRahmen()
{
    Einstellungen::fensterlageSetzen(QByteArray());
    Hauptform hauptform;
    hauptform.lageWiederherstellen();
    hauptform.show();
    const QRect schirm = hauptform.screen()->availableGeometry();
    // Up to the title bar, which the window system adds only once it has framed the window.
    QVERIFY((hauptform.frameGeometry().center() - schirm.center()).manhattanLength() <= 40);

    Dialoghilfe::echteDialoge(true);
    QPoint mitte;
    Dialoghilfe::mitFenster([&mitte](QWidget* box) {
        mitte = box->frameGeometry().center();
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        &hauptform, [&hauptform] { hauptform.pfadOeffnen(u"/nicht/da.trk"_s); },
        Qt::QueuedConnection);
    QTRY_VERIFY(!mitte.isNull());
    QVERIFY2((mitte - hauptform.frameGeometry().center()).manhattanLength() <= 30,
             qPrintable(u"%1,%2"_s.arg(mitte.x()).arg(mitte.y())));
}

void TestBedienung::statuszeile()
{
    Rahmen r;
    r.oeffnen();
    const QSize bereich = r.hauptform.mdiBereich()->size();
    QCOMPARE(bereich, QSize(657, 521));
    r.tippen(u"wxyz"_s);
    QVERIFY(r.hauptform.Speichern());
    // No modal box: the status line says what was saved and that the old file is kept.
    QVERIFY(Dialoghilfe::meldungen().isEmpty());
    const QString zeile = r.hauptform.statusBar()->currentMessage();
    QVERIFY2(zeile.startsWith(u"Saved \""_s + QDir::toNativeSeparators(r.pfad) + u"\"."_s),
             qPrintable(zeile));
    QVERIFY2(zeile.contains(u"backup"_s), qPrintable(zeile));
    QVERIFY2(!zeile.contains(u"Not stored as typed"_s), qPrintable(zeile));
    // A text the writer cut is named.
    r.tippen(u"abcdefg"_s);
    QVERIFY(r.hauptform.Speichern());
    QCOMPARE(Testumgebung::dateiLesen(r.pfad), QByteArray("abcdXYZ"));
    // First, where a narrow frame or a large font cannot cut it off; the whole line is the
    // tooltip.
    const QString anders = r.hauptform.statusBar()->currentMessage();
    QVERIFY2(anders.startsWith(u"Not stored as typed: Text1. Saved \""_s), qPrintable(anders));
    QCOMPARE(r.hauptform.statusBar()->toolTip(), anders);
    QCOMPARE(r.hauptform.mdiBereich()->size(), bereich);
    // Another file's window has nothing to do with that save.
    Dialoghilfe::antworte(QMessageBox::No);
    r.hauptform.pfadOeffnen(r.pfad);
    QVERIFY(r.hauptform.editor());
    QVERIFY(r.hauptform.statusBar()->currentMessage().isEmpty());
    QVERIFY(r.hauptform.statusBar()->toolTip().isEmpty());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    Dialoghilfe::antworte(QMessageBox::No);
    r.hauptform.Schliessen();
}

void TestBedienung::ablehnungSagtWarum_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grund");
    const QString oeffnen = u"Can not open the File!"_s;
    QTest::newRow("fehlt") << "weg.trk" << QByteArray() << oeffnen << "";
    QTest::newRow("Ordner") << "ordner.trk" << QByteArray() << oeffnen << "not a regular file";
    QTest::newRow("zu gross") << "gross.trk" << QByteArray(10'000'002, 'x') << oeffnen
                              << "The file is too large.";
    QTest::newRow("unbekannt") << "a.xyz" << QByteArray("abcd") << "Unknow File Type!"
                               << "";
    const QString sim = u"This is no orginal Brevanto GT File! It includes an Error, because you "
                        u"have edited the File badly."_s;
    QTest::newRow("sim zu kurz") << "kurz.sim" << QByteArray(100, 0) << sim
                                 << "the file holds 100 bytes, a file of its kind at least 304";
    QByteArray gaenge(320, 0);
    gaenge[80] = 12;
    QTest::newRow("sim, 12 Gaenge")
        << "gaenge.sim" << gaenge << sim << "a gear count of 12 at byte 80, at most 10";
    QTest::newRow("trk zu kurz") << "kurz.trk" << QByteArray(10, 0) << "This File is not correct!"
                                 << "the file holds 10 bytes, a file of its kind at least";
}

void TestBedienung::ablehnungSagtWarum()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, text);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    Hauptform hauptform;
    const QString pfad = ordner.path() + u'/' + name;
    if (name.startsWith(u"ordner"_s)) QDir().mkpath(pfad);
    if (!inhalt.isEmpty()) Testumgebung::dateiAnlegen(ordner, name, inhalt);
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.pfadOeffnen(pfad);
    // The specified words stay; below them which file, and why where the open knows it.
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{text});
    QVERIFY(!hauptform.editor());
    const QString details = Dialoghilfe::gesehen().first().details;
    QVERIFY2(details.startsWith(QDir::toNativeSeparators(pfad)), qPrintable(details));
    if (!grund.isEmpty()) QVERIFY2(details.contains(u": "_s + grund), qPrintable(details));
    // A file that is not there says so in the system's words.
    if (name.startsWith(u"weg"_s)) QVERIFY2(details.size() > pfad.size() + 2, qPrintable(details));
}

void TestBedienung::lesbarInJedemSchema_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("dunkel");
    QStringList fenster{u"panel"_s, u"info"_s};
    fenster << eineDateiJeArt();
    for (const QString& f : std::as_const(fenster)) {
        QTest::addRow("%s, hell", qPrintable(f)) << f << false;
        QTest::addRow("%s, dunkel", qPrintable(f)) << f << true;
    }
}

// Every label and box of a window, under Fusion's light palette and a dark scheme's, stands out
// from what it is drawn on.
void TestBedienung::lesbarInJedemSchema()
{
    QFETCH(QString, fenster);
    QFETCH(bool, dunkel);
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(dunkel ? Farbschema::dunkel() : Farbschema::hell());
    const auto zurueck = qScopeGuard([&vorher] { QApplication::setPalette(vorher); });

    QTemporaryDir ordner;
    Hauptform hauptform;
    hauptform.show();
    std::unique_ptr<QWidget> eigenes;
    QWidget* geprueft = hauptform.hintergrund();
    if (fenster == u"info"_s) eigenes = std::make_unique<InfoFenster>(&hauptform);
    if (fallOeffnen(hauptform, ordner, fenster)) geprueft = hauptform.editor();
    if (eigenes) {
        eigenes->show();
        geprueft = eigenes.get();
    }
    QCoreApplication::processEvents();
    int gezaehlt = 0;
    for (QWidget* w : geprueft->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
        if (!w->isVisibleTo(geprueft) || w->objectName() == u"Focuskrieger"_s) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().isEmpty()) continue;
        ++gezaehlt;
        QVERIFY2(Farbschema::lesbarkeit(w) >= 3.0,
                 qPrintable(u"%1: %2"_s.arg(w->objectName()).arg(Farbschema::lesbarkeit(w))));
    }
    QVERIFY(gezaehlt > 0);
    if (hauptform.editor()) {
        Dialoghilfe::antworte(QMessageBox::No);
        hauptform.Schliessen();
    }
}

void TestBedienung::tabfolgeWieGelesen_data()
{
    QTest::addColumn<QString>("fall");
    for (const QString& fall : eineDateiJeArt())
        QTest::newRow(qPrintable(fall)) << fall;
}

// Tab goes through each window as it is read: a frame's controls one after the other, row by
// row and left to right within it, and no frame entered twice. Every box takes its turn.
void TestBedienung::tabfolgeWieGelesen()
{
    QFETCH(QString, fall);
    QTemporaryDir ordner;
    Hauptform hauptform;
    hauptform.show();
    QVERIFY(fallOeffnen(hauptform, ordner, fall));
    Editorfenster* fenster = hauptform.editor();
    QVERIFY(fenster);
    // Every control of the window Tab stops at, whatever its type; the part of a control that
    // hands its focus on (a spin box's text) is that control's.
    const auto bedienbar = [fenster](QWidget* w) {
        return fenster->isAncestorOf(w) && w->isVisibleTo(fenster) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
               w->objectName() != u"Focuskrieger"_s;
    };
    QList<QWidget*> eigene;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (bedienbar(w)) eigene << w;
    QVERIFY(!eigene.isEmpty());
    // The chain is a ring through the whole frame; once round is enough.
    const qsizetype ring = hauptform.findChildren<QWidget*>().size() + 1;
    QList<QWidget*> folge;
    qsizetype schritte = 0;
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster && schritte < ring;
         w = w->nextInFocusChain(), ++schritte)
        if (bedienbar(w)) folge << w;
    for (QWidget* w : std::as_const(eigene))
        QVERIFY2(folge.count(w) == 1, qPrintable(w->objectName()));

    const auto rahmen = [fenster](QWidget* w) -> QWidget* {
        for (QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
            if (qobject_cast<QGroupBox*>(p)) return p;
        return fenster;
    };
    QList<QWidget*> verlassen;
    for (qsizetype i = 1; i < folge.size(); ++i) {
        QWidget* a = folge.at(i - 1);
        QWidget* b = folge.at(i);
        const QString paar = a->objectName() + u" -> "_s + b->objectName();
        if (rahmen(a) != rahmen(b)) {
            verlassen << rahmen(a);
            QVERIFY2(!verlassen.contains(rahmen(b)), qPrintable(paar));
            continue;
        }
        const QPoint pa = a->mapTo(rahmen(a), QPoint(0, 0));
        const QPoint pb = b->mapTo(rahmen(b), QPoint(0, 0));
        const bool gleicheZeile = std::abs(pa.y() - pb.y()) <= 6;
        QVERIFY2(gleicheZeile ? pb.x() > pa.x() : pb.y() > pa.y(), qPrintable(paar));
    }
    if (hauptform.editor()) {
        Dialoghilfe::antworte(QMessageBox::No);
        hauptform.Schliessen();
    }
}
