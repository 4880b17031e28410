/*
 * Reads windows the way a screen reader does and checks what their controls say of themselves.
 * oeffnen() puts a contract case into the shared file image and the Daten globals and opens its
 * editor; steuerelemente() then flattens the accessibility tree into Steuer records, and maengel()
 * turns these into a list of complaints. The tests demand an empty list, an exact number of
 * controls and, for the editors and their dialogs, the words of one sample control. The last two
 * tests follow the field words from the table of kinds into the help text and the manual page.
 * Open windows and prepared dialog handlers are shared state, so cleanup() clears both after each
 * run.
 */
#include "tst_Beschriftung.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "Vertrag.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/Feldliste.h"
#include "app/files/Dispatch.h"
#include "app/frame/InfoFenster.h"
#include "app/frame/Kurzanleitung.h"
#include "app/frame/Sicherungsdialog.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// A control a user reads or works, as the accessibility tree shows it.
struct Steuer
{
    // Empty when the accessible node does not belong to a widget; the tooltip is then empty too.
    QString objektname;
    QString name;
    QString beschreibung;
    QString tooltip;
    // Decides in maengel() whether words are demanded: a push button gets by with its name.
    QAccessible::Role rolle;
};

// Roles that count as one control. Labels, groups and other containers give false, and sammeln()
// looks through them for controls further down.
bool bedienbar(QAccessible::Role rolle)
{
    switch (rolle) {
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ScrollBar:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::PushButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Every control below `sicht`, as a screen reader walks the tree.
void sammeln(QAccessibleInterface* sicht, QList<Steuer>& steuer)
{
    // A null interface ends the walk at once, so a window without one yields an empty list instead
    // of a crash.
    for (int i = 0; sicht && i < sicht->childCount(); ++i) {
        QAccessibleInterface* kind = sicht->child(i);
        // What is not on screen a screen reader does not read out.
        if (!kind || kind->state().invisible) continue;
        if (bedienbar(kind->role())) {
            // An accessible node need not be a widget, and its object may be null; the cast then
            // gives null and the record keeps only what the tree itself says.
            auto* w = qobject_cast<QWidget*>(kind->object());
            steuer.append({w ? w->objectName() : QString(), kind->text(QAccessible::Name),
                           kind->text(QAccessible::Description), w ? w->toolTip() : QString(),
                           kind->role()});
            // Its rows and scroll bars are part of it.
            continue;
        }
        // Not a control itself: its children are taken in its place, so nested groups come out as
        // one flat list.
        sammeln(kind, steuer);
    }
}

// The controls below the window in tree order, without the window itself. It must be on screen
// already, because invisible nodes are passed over.
QList<Steuer> steuerelemente(QWidget* fenster)
{
    QList<Steuer> steuer;
    sammeln(QAccessible::queryAccessibleInterface(fenster), steuer);
    return steuer;
}

// What a screen reader would stumble over: a control without a name, two with one name, the
// focus catcher, a control that holds a value without words.
QStringList maengel(const QList<Steuer>& steuer)
{
    // One control can add several entries. An empty list means that nothing was found wrong.
    QStringList fehler;
    QSet<QString> namen;
    for (const Steuer& s : steuer) {
        // Object name and spoken name together, such as Text1 "Track", so that a control without a
        // name can still be found in the code.
        const QString wer = s.objektname + QStringLiteral(" \"") + s.name + u'"';
        if (s.name.isEmpty()) fehler << QStringLiteral("no name: ") + wer;
        // The empty name goes into the set as well, so a second unnamed control is reported both
        // as unnamed and as named twice.
        if (namen.contains(s.name)) fehler << QStringLiteral("named twice: ") + wer;
        namen.insert(s.name);
        if (s.objektname == QLatin1String("Focuskrieger")) fehler << QStringLiteral("seen: ") + wer;
        // A button holds no value. The checks above apply to it, those below do not.
        if (s.rolle == QAccessible::PushButton) continue;
        // A description alone passes here, a tooltip alone does not: it falls into the second
        // branch, since the empty description differs from it.
        if (s.tooltip.isEmpty() && s.beschreibung.isEmpty())
            fehler << QStringLiteral("no words: ") + wer;
        else if (!s.tooltip.isEmpty() && s.beschreibung != s.tooltip)
            fehler << QStringLiteral("tooltip and description differ: ") + wer;
    }
    return fehler;
}

// Table row for an extension written without its dot. Callers pass extensions that have a row;
// another one trips the assertion.
const Dateiart& art(const QString& endung)
{
    const Dateiart* a = Dispatch::suchen(Dispatch::tabelle(), endung);
    Q_ASSERT(a);
    return *a;
}

// The kind's window on the file of its contract cases, as if opened.
Editorfenster* oeffnen(const QString& endung)
{
    // The first case with the wanted extension is taken, later ones of the same kind are not
    // looked at. The comparison respects case.
    for (const Vertragsfall& fall : vertragsfaelle()) {
        if (QFileInfo(fall.dateiname).suffix() != endung) continue;
        // Image and names are set before erzeugen() builds the window, so that it comes up over a
        // file that seems to have been read.
        Testumgebung::bildLaden(fall.datei());
        Daten::Dateiname = fall.dateiname;
        // Ends in a slash, because the next line joins folder and name without adding one.
        Daten::Ladeverzeichnis = QDir::tempPath() + u'/';
        Daten::Ladepfad = Daten::Ladeverzeichnis + fall.dateiname;
        Daten::Endung = endung;
        // release() gives up the ownership held here; the window is closed by cleanup().
        return Testumgebung::fensterOeffnen(art(endung).erzeugen().release());
    }
    // No contract case has this extension. The caller has to check for null.
    return nullptr;
}

} // namespace

void TestBeschriftung::cleanup()
{
    // Runs after every data row, so a row that failed halfway leaves no window or waiting handler
    // to the next.
    Testumgebung::alleSchliessen();
    Dialoghilfe::zuruecksetzen();
}

void TestBeschriftung::fenster_data()
{
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("knopf"); // the button of the window that opens a dialog
    QTest::addColumn<int>("anzahl");    // the controls a screen reader finds
    // Object name of the one control whose name and tooltip are compared word for word.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("worte");

    // Shared by the records and the replay, whose boxes for the seconds must be described alike.
    const QString zeitWorte = QStringLiteral("Seconds of the record time, 0 to 59");
    // An empty button name means that the editor window itself is examined.
    QTest::newRow("records") << "trk" << QString() << 42 << "Text22"
                             << "Track record 2: seconds" << zeitWorte;
    QTest::newRow("records: the track") << "trk" << QString() << 42 << "Text1"
                                        << "Track"
                                        << "Name of the track whose records are shown";
    QTest::newRow("replay") << "rpl" << QString() << 50 << "Text7"
                            << "Track record 2: seconds" << zeitWorte;
    QTest::newRow("replay: track list") << "rpl" << QString() << 50 << "List1"
                                        << "Track"
                                        << "Track the replay was driven on";
    QTest::newRow("replay: direction") << "rpl" << QString() << 50 << "Option2"
                                       << "Rewind"
                                       << "Direction the track was driven in: forward or rewind";
    QTest::newRow("profile") << "sav" << QString() << 15 << "Text2"
                             << "Money"
                             << "Money, 0 to 4,294,967,295";
    QTest::newRow("profile: picture") << "sav" << QString() << 15 << "OptionBild0"
                                      << "Picture 0"
                                      << "Picture of the player, 0 to 8; its digit begins the "
                                         "file name";
    // With a button given, the controls of the dialog it opens are counted: 8 here, not the 15 of
    // the window behind it.
    QTest::newRow("add car") << "sav"
                             << "Command1" << 8 << "Text5"
                             << "Short name"
                             << "Short name of the car, at most 24 characters";
    QTest::newRow("add car: source") << "sav"
                                     << "Command1" << 8 << "List1"
                                     << "Car to take over"
                                     << "The car whose other information the new car takes over";
    QTest::newRow("edit car") << "sav"
                              << "Command2" << 7 << "Text4"
                              << "Long name: year"
                              << "Year of the car's long name, 3 characters such as '98";
    // The focus catcher is not among the 21.
    QTest::newRow("driving") << "sim" << QString() << 21 << "Text1"
                             << "Mass in kg"
                             << "Mass of the car in kilograms";
    QTest::newRow("driving: curve") << "sim" << QString() << 21 << "ScrollBeschl"
                                    << "Points of the acceleration curve"
                                    << "Moves the four acceleration boxes along the curve";
}

// Every control has a name of its own within its window, and every one that holds a value says
// what it holds, in its tooltip and its description alike.
void TestBeschriftung::fenster()
{
    QFETCH(QString, endung);
    QFETCH(QString, knopf);
    QFETCH(int, anzahl);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, worte);

    Editorfenster* editor = oeffnen(endung);
    QVERIFY(editor);
    QList<Steuer> steuer;
    if (knopf.isEmpty()) {
        steuer = steuerelemente(editor);
    } else {
        // Shows that the click really opened a dialog; otherwise the fault would appear only as a
        // wrong number of controls.
        bool gesehen = false;
        // Registered before the click, because the dialog opens and is closed again while click()
        // is still running.
        Dialoghilfe::mitFenster([&](QWidget* dialog) {
            gesehen = true;
            // The records are copies of the texts, so they stay valid after the dialog has closed.
            steuer = steuerelemente(dialog);
            dialog->close();
        });
        auto* ausloeser = editor->findChild<QAbstractButton*>(knopf);
        QVERIFY(ausloeser);
        ausloeser->click();
        QVERIFY(gesehen);
    }

    // All complaints are joined into one message, so a single run shows every fault of the window.
    const QStringList fehler = maengel(steuer);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    // A box of a field has its tooltip; the others say it in their description alone.
    for (const Steuer& s : steuer)
        if (s.rolle != QAccessible::PushButton)
            QVERIFY2(!s.tooltip.isEmpty(), qPrintable(s.objektname));
    // Catches a control that was added, lost or hidden, which the checks on the controls found
    // cannot notice.
    QCOMPARE(steuer.size(), anzahl);

    const auto treffer = std::find_if(steuer.cbegin(), steuer.cend(),
                                      [&box](const Steuer& s) { return s.objektname == box; });
    QVERIFY2(treffer != steuer.cend(), qPrintable(box));
    QCOMPARE(treffer->name, name);
    QCOMPARE(treffer->tooltip, worte);
}

// The frame's own windows name their few controls too.
void TestBeschriftung::nebenfenster_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("anzahl");
    // The counts include push buttons. The restore dialog is built with an empty list of backups.
    QTest::newRow("guide") << "Kurzanleitung" << 2;
    QTest::newRow("info") << "InfoFenster" << 1;
    QTest::newRow("restore") << "Sicherungsdialog" << 4;
}

void TestBeschriftung::nebenfenster()
{
    QFETCH(QString, fenster);
    QFETCH(int, anzahl);
    std::unique_ptr<QDialog> dialog;
    if (fenster == QLatin1String("Kurzanleitung"))
        dialog = std::make_unique<Kurzanleitung>(nullptr);
    else if (fenster == QLatin1String("InfoFenster"))
        dialog = std::make_unique<InfoFenster>(nullptr);
    else
        dialog = std::make_unique<Sicherungsdialog>(QList<Sicherungen::Sicherung>(), nullptr);
    // Needed before the walk, since controls of a hidden window are skipped. show() returns at
    // once, so the test goes on while the dialog is open.
    dialog->show();
    const QList<Steuer> steuer = steuerelemente(dialog.get());
    const QStringList fehler = maengel(steuer);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    QCOMPARE(steuer.size(), anzahl);
}

// --help, the manual page and the schema read them: no field goes without.
void TestBeschriftung::jedesFeldHatWorte()
{
    for (const Dateiart& a : Dispatch::tabelle()) {
        // Checked before the call below: a kind without this function has no field list to walk.
        QVERIFY2(a.felder, qPrintable(a.endung));
        for (const Felder::Feld& f : a.felder().felder)
            QVERIFY2(!f.worte.isEmpty(), qPrintable(a.endung + u' ' + f.muster));
    }
}

void TestBeschriftung::hilfeNenntJedesFeld()
{
    // The first argument is the program name, as in a real command line. The help comes back as
    // text, without any window.
    const QString hilfe =
        Befehlszeile::lesen({QStringLiteral("brevanto-editor"), QStringLiteral("--help")}).text;
    const QString roff = Feldliste::roff(Dispatch::tabelle());
    for (const Dateiart& a : Dispatch::tabelle()) {
        // The line breaks on both sides make sure that the extension stands as a heading on a line
        // of its own.
        QVERIFY(hilfe.contains(QStringLiteral("\n  .") + a.endung + u'\n'));
        QVERIFY(roff.contains(QStringLiteral("\n.SS .") + a.endung + u'\n'));
        for (const Felder::Feld& f : a.felder().felder) {
            // The blank after the key keeps it from passing merely because a longer key begins
            // with it.
            QVERIFY2(hilfe.contains(QStringLiteral("\n    ") + f.muster + u' '),
                     qPrintable(f.muster));
            // The first words stand on the key's line.
            const QString anfang = f.worte.section(u' ', 0, 1);
            // At least two blanks part a key from its words. The words looked for are the first
            // two: "Year and model of the car" gives "Year and".
            QVERIFY2(hilfe.contains(f.muster + QStringLiteral("  ")) &&
                         hilfe.contains(u' ' + anfang),
                     qPrintable(f.muster));
        }
    }
    // The text has to open with its section heading, with nothing before it.
    QVERIFY(roff.startsWith(QLatin1String(".SH FIELDS\n")));
    QVERIFY(roff.contains(QLatin1String(".TP\n.B cars[].longName\nYear and model of the car")));
    // A line that begins with an apostrophe would be a request.
    QVERIFY(!roff.contains(QLatin1String("\n'")));
}
