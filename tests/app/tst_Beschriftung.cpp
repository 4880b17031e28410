#include "tst_Beschriftung.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "app/Befehlszeile.h"
#include "app/Dispatch.h"
#include "app/Feldliste.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

// A control a user reads or works, as the accessibility tree shows it.
struct Steuer
{
    QString objektname;
    QString name;
    QString beschreibung;
    QString tooltip;
    QAccessible::Role rolle;
};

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
        return true;
    default:
        return false;
    }
}

// Every control below `sicht`, as a screen reader walks the tree; a list's items are its own.
void sammeln(QAccessibleInterface* sicht, QList<Steuer>& steuer)
{
    for (int i = 0; sicht && i < sicht->childCount(); ++i) {
        QAccessibleInterface* kind = sicht->child(i);
        if (!kind) continue;
        if (bedienbar(kind->role())) {
            auto* w = qobject_cast<QWidget*>(kind->object());
            steuer.append({w ? w->objectName() : QString(), kind->text(QAccessible::Name),
                           kind->text(QAccessible::Description), w ? w->toolTip() : QString(),
                           kind->role()});
            if (kind->role() == QAccessible::List) continue;
        }
        sammeln(kind, steuer);
    }
}

QList<Steuer> steuerelemente(QWidget* fenster)
{
    QList<Steuer> steuer;
    sammeln(QAccessible::queryAccessibleInterface(fenster), steuer);
    return steuer;
}

const Dateiart& art(const QString& endung)
{
    const Dateiart* a = Dispatch::suchen(Dispatch::tabelle(), endung);
    Q_ASSERT(a);
    return *a;
}

Editorfenster* oeffnen(const QString& probe)
{
    const QString pfad = QStringLiteral(BREVANTO_SAMPLES "/") + probe;
    Testumgebung::bildLaden(Testumgebung::dateiLesen(pfad));
    Daten::Dateiname = probe;
    Daten::Ladeverzeichnis = QFileInfo(pfad).absolutePath() + u'/';
    Daten::Ladepfad = pfad;
    Daten::Endung = QFileInfo(probe).suffix();
    return Testumgebung::fensterOeffnen(art(Daten::Endung).erzeugen());
}

} // namespace

void TestBeschriftung::cleanup()
{
    Testumgebung::alleSchliessen();
    Dialoghilfe::zuruecksetzen();
}

void TestBeschriftung::fenster_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("knopf"); // the button of the window that opens a dialog
    QTest::addColumn<int>("anzahl");    // the controls a screen reader finds
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("worte");

    const QString zeitWorte = QStringLiteral("Seconds of the record time, 0 to 59");
    QTest::newRow("records") << "brevanto.trk" << QString() << 42 << "Text22"
                             << "Track record 2: seconds" << zeitWorte;
    QTest::newRow("records: the track") << "brevanto.trk" << QString() << 42 << "Text1"
                                        << "Track"
                                        << "Name of the track whose records are shown";
    QTest::newRow("replay") << "replay.rpl" << QString() << 50 << "Text7"
                            << "Track record 2: seconds" << zeitWorte;
    QTest::newRow("replay: track list") << "replay.rpl" << QString() << 50 << "List1"
                                        << "Track"
                                        << "Track the replay was driven on";
    QTest::newRow("replay: direction") << "replay.rpl" << QString() << 50 << "Option2"
                                       << "Rewind"
                                       << "Direction the track was driven in: forward or rewind";
    QTest::newRow("profile") << "3Ace.sav" << QString() << 15 << "Text2"
                             << "Money"
                             << "Money, 0 to 4,294,967,295";
    QTest::newRow("profile: picture") << "3Ace.sav" << QString() << 15 << "OptionBild0"
                                      << "Picture 0"
                                      << "Picture of the player, 0 to 8; its digit begins the "
                                         "file name";
    QTest::newRow("add car") << "3Ace.sav"
                             << "Command1" << 8 << "Text5"
                             << "Short name"
                             << "Short name of the car, at most 24 characters";
    QTest::newRow("add car: source") << "3Ace.sav"
                                     << "Command1" << 8 << "List1"
                                     << "Car to take over"
                                     << "The car whose other information the new car takes over";
    QTest::newRow("edit car") << "3Ace.sav"
                              << "Command2" << 7 << "Text4"
                              << "Long name: year"
                              << "Year of the car's long name, 3 characters such as '98";
    // The focus catcher is not among the 21.
    QTest::newRow("driving") << "roadster.sim" << QString() << 21 << "Text1"
                             << "Mass in kg"
                             << "Mass of the car in kilograms";
    QTest::newRow("driving: curve") << "roadster.sim" << QString() << 21 << "ScrollBeschl"
                                    << "Points of the acceleration curve"
                                    << "Moves the four acceleration boxes along the curve";
}

// Every control has a name of its own within its window, and every one that holds a value says
// what it holds, in its tooltip and its description alike.
void TestBeschriftung::fenster()
{
    QFETCH(QString, probe);
    QFETCH(QString, knopf);
    QFETCH(int, anzahl);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, worte);

    Editorfenster* editor = oeffnen(probe);
    QVERIFY(editor);
    QList<Steuer> steuer;
    if (knopf.isEmpty()) {
        steuer = steuerelemente(editor);
    } else {
        bool gesehen = false;
        Dialoghilfe::mitFenster([&](QWidget* dialog) {
            gesehen = true;
            steuer = steuerelemente(dialog);
            dialog->close();
        });
        auto* ausloeser = editor->findChild<QAbstractButton*>(knopf);
        QVERIFY(ausloeser);
        ausloeser->click();
        QVERIFY(gesehen);
    }

    QSet<QString> namen;
    for (const Steuer& s : steuer) {
        const QString wer = s.objektname + QStringLiteral(" \"") + s.name + u'"';
        QVERIFY2(!s.name.isEmpty(), qPrintable(QStringLiteral("no name: ") + wer));
        QVERIFY2(!namen.contains(s.name), qPrintable(QStringLiteral("named twice: ") + wer));
        namen.insert(s.name);
        QVERIFY2(s.objektname != QLatin1String("Focuskrieger"), "the focus catcher is seen");
        if (s.rolle == QAccessible::PushButton) continue;
        QVERIFY2(!s.tooltip.isEmpty(), qPrintable(QStringLiteral("no tooltip: ") + wer));
        QCOMPARE(s.beschreibung, s.tooltip);
    }
    QCOMPARE(steuer.size(), anzahl);

    const auto treffer = std::find_if(steuer.cbegin(), steuer.cend(),
                                      [&box](const Steuer& s) { return s.objektname == box; });
    QVERIFY2(treffer != steuer.cend(), qPrintable(box));
    QCOMPARE(treffer->name, name);
    QCOMPARE(treffer->tooltip, worte);
}

// --help, the manual page and the schema read them: no field goes without.
void TestBeschriftung::jedesFeldHatWorte()
{
    for (const Dateiart& a : Dispatch::tabelle()) {
        QVERIFY2(a.felder, qPrintable(a.endung));
        for (const Felder::Feld& f : a.felder().felder)
            QVERIFY2(!f.worte.isEmpty(), qPrintable(a.endung + u' ' + f.muster));
    }
}

void TestBeschriftung::hilfeNenntJedesFeld()
{
    const QString hilfe =
        Befehlszeile::lesen({QStringLiteral("brevanto-editor"), QStringLiteral("--help")}).text;
    const QString roff = Feldliste::roff(Dispatch::tabelle());
    for (const Dateiart& a : Dispatch::tabelle()) {
        QVERIFY(hilfe.contains(QStringLiteral("\n  .") + a.endung + u'\n'));
        QVERIFY(roff.contains(QStringLiteral("\n.SS .") + a.endung + u'\n'));
        for (const Felder::Feld& f : a.felder().felder) {
            QVERIFY2(hilfe.contains(QStringLiteral("\n    ") + f.muster + u' '),
                     qPrintable(f.muster));
            // The first words stand on the key's line.
            const QString anfang = f.worte.section(u' ', 0, 1);
            QVERIFY2(hilfe.contains(f.muster + QStringLiteral("  ")) &&
                         hilfe.contains(u' ' + anfang),
                     qPrintable(f.muster));
        }
    }
    QVERIFY(roff.startsWith(QLatin1String(".SH FIELDS\n")));
    QVERIFY(roff.contains(QLatin1String(".TP\n.B cars[].longName\nYear and model of the car")));
    // A line that begins with an apostrophe would be a request.
    QVERIFY(!roff.contains(QLatin1String("\n'")));
}
