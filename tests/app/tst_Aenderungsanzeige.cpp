/*
 * Opens example files in a real main window, edits them through their boxes and compares the
 * reported changes with the expected lines. Answers to message boxes are queued in Dialoghilfe
 * before the step that raises them, and what was shown is read back from gesehen(). That state is
 * shared between tests, so init() resets it and cleanup() fails a test that leaves an answer
 * unused. Each test also reads the file back, to prove that showing changes wrote nothing.
 */
#include "tst_Aenderungsanzeige.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Testumgebung.h"

#include "app/cli/Auszugsausgabe.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "records/Rekord.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Built in, as under Wine no Linux path is at hand.
const QString beispielordner = QStringLiteral(":/beispiele");

QByteArray beispiel(const QString& name)
{
    return Testumgebung::dateiLesen(beispielordner + u'/' + name);
}

using Eingabe::tippen;

// Shares its name with the using declaration above, and the arguments pick the overload. The
// editor must exist, so the tests check editor() before any call.
void tippen(Hauptform& hauptform, const char* box, const QString& text)
{
    Eingabe::tippen(hauptform.editor(), box, text);
}

using Bearbeitung = std::function<void(Hauptform&)>;

} // namespace

// Lets the std::function travel through a test data column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Bearbeitung)

void TestAenderungsanzeige::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestAenderungsanzeige::cleanup()
{
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestAenderungsanzeige::schliessfrageNenntAenderungen_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Bearbeitung>("bearbeiten");
    QTest::addColumn<QString>("details");

    QTest::newRow("records holder")
        << QStringLiteral("brevanto.trk") << QStringLiteral("brevanto.trk")
        << Bearbeitung([](Hauptform& h) {
               // Box 1 is records[0] in the report. The box comes from the window's own accessor,
               // so this edit needs the cast to Rekord.
               tippen(qobject_cast<Rekord*>(h.editor())->namenBox(1), QStringLiteral("Kim"));
           })
        << QStringLiteral("tracks[0].records[0].holder: \"Ilse Kamber\" -> \"Kim\"");
    // The profile window stores only on Save; what it would store is shown all the same.
    QTest::newRow("profile money and name")
        << QStringLiteral("3Ace.sav") << QStringLiteral("3Ace.sav")
        << Bearbeitung([](Hauptform& h) {
               // Box names are per window: Text2 is the money here but the steering in the next
               // row.
               tippen(h, "Text2", QStringLiteral("777"));
               tippen(h, "Text1", QStringLiteral("Bob"));
           })
        << QStringLiteral("money: 1500 -> 777\nname: \"Ace\" -> \"Bob\"");
    QTest::newRow("driving single")
        << QStringLiteral("roadster.sim") << QStringLiteral("roadster.sim")
        << Bearbeitung([](Hauptform& h) { tippen(h, "Text2", QStringLiteral("0.63")); })
        << QStringLiteral("steering: 0.62 -> 0.63");
    // Without any edit the close question still comes, as the test expects exactly one dialog; its
    // details then hold a sentence instead of change lines.
    QTest::newRow("replay untouched")
        << QStringLiteral("replay.rpl") << QStringLiteral("replay.rpl")
        << Bearbeitung([](Hauptform&) {})
        << QStringLiteral("Save would change nothing in the file.");
}

// The question keeps its words and buttons and gains the lines of --diff as its details.
void TestAenderungsanzeige::schliessfrageNenntAenderungen()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, name);
    QFETCH(Bearbeitung, bearbeiten);
    QFETCH(QString, details);

    // Declared before the window, so it is destroyed after it and the folder outlives the open
    // editor.
    QTemporaryDir ordner;
    // The fetched string hides the function of the same name, hence the leading colons.
    const QString pfad = Testumgebung::dateiAnlegen(ordner, name, ::beispiel(beispiel));
    Hauptform hauptform;
    hauptform.pfadOeffnen(pfad);
    QVERIFY(hauptform.editor());
    bearbeiten(hauptform);

    Dialoghilfe::antworte(QMessageBox::No);
    QVERIFY(hauptform.Schliessen());
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    const Dialoghilfe::Gesehen& frage = Dialoghilfe::gesehen().first();
    QCOMPARE(frage.text, QStringLiteral("Save Changes?"));
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(frage.ausfuehrlich, details);
    QCOMPARE(Testumgebung::dateiLesen(pfad), ::beispiel(beispiel));
}

// File > Show Changes... writes nothing, and a Save after it still stores every edit.
void TestAenderungsanzeige::anzeigenOhneSpeichern()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("3Ace.sav"),
                                                    beispiel(QStringLiteral("3Ace.sav")));
    Hauptform hauptform;
    hauptform.pfadOeffnen(pfad);
    QVERIFY(hauptform.editor());
    tippen(hauptform, "Text2", QStringLiteral("777"));

    auto* zeigen = hauptform.findChild<QAction*>(QStringLiteral("AenderungenMNU"));
    QVERIFY(zeigen);
    Dialoghilfe::antworte(QMessageBox::Ok);
    zeigen->trigger();
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    QCOMPARE(Dialoghilfe::gesehen().first().ausfuehrlich, QStringLiteral("money: 1500 -> 777"));
    QVERIFY(Dialoghilfe::gesehen().first().text.startsWith(QStringLiteral("Save would change")));
    QCOMPARE(Testumgebung::dateiLesen(pfad), beispiel(QStringLiteral("3Ace.sav")));

    QVERIFY(hauptform.Speichern());
    // Read from the saved file, not from the box, so this proves that the earlier display did not
    // swallow the edit.
    QCOMPARE(Auszugsausgabe::lesen(pfad).felder().value(QStringLiteral("money")).toInt(), 777);
    Dialoghilfe::antworte(QMessageBox::Ok);
    zeigen->trigger();
    // value(1) gives an empty entry if no second dialog came, which would pass here; the check on
    // the text below is what proves that it was shown.
    QCOMPARE(Dialoghilfe::gesehen().value(1).ausfuehrlich, QString());
    QVERIFY(Dialoghilfe::gesehen().value(1).text.contains(QLatin1String("nothing")));
    Dialoghilfe::antworte(QMessageBox::No);
    QVERIFY(hauptform.Schliessen());
}

// Choosing a copy shows what restoring it would change in the file now; a copy that cannot be
// read says so. Nothing is restored.
void TestAenderungsanzeige::wiederherstellenZeigtAenderungen()
{
    QTemporaryDir ordner;
    const QByteArray vorher = beispiel(QStringLiteral("3Ace.sav"));
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("3Ace.sav"), vorher);
    Hauptform hauptform;
    hauptform.pfadOeffnen(pfad);
    QVERIFY(hauptform.editor());
    tippen(hauptform, "Text2", QStringLiteral("777"));
    // Money goes 1500, 777, 888: this save keeps a copy with 1500, the next one a copy with 777,
    // and the list has the newest first.
    QVERIFY(hauptform.Speichern());
    tippen(hauptform, "Text2", QStringLiteral("888"));
    QVERIFY(hauptform.Speichern());
    const QList<Sicherungen::Sicherung> kopien = Sicherungen::liste(pfad);
    QCOMPARE(kopien.size(), 2);
    // The older copy, the first file, cannot be read any more.
    QFile kaputt(kopien.last().pfad);
    // Cut short, the copy stays listed but can no longer be compared, so one dialog covers both
    // outcomes.
    QVERIFY(kaputt.resize(100));
    const QByteArray jetzt = Testumgebung::dateiLesen(pfad);

    QStringList texte;
    // Set up before the action is triggered, as the handler has to be waiting when the dialog
    // opens.
    Dialoghilfe::mitFenster([&texte](QWidget* dialog) {
        auto* liste = dialog->findChild<QTreeWidget*>(QStringLiteral("SicherungenListe"));
        auto* unterschiede = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Unterschiede"));
        // If either widget is missing the loop does not run, and the size check after the dialog
        // fails instead of a null pointer being used.
        for (int i = 0; liste && unterschiede && i < liste->topLevelItemCount(); ++i) {
            liste->setCurrentItem(liste->topLevelItem(i));
            // Read right after the selection, so the dialog has to fill the text at once, also for
            // a first item that was already current.
            texte << unterschiede->toPlainText();
        }
        dialog->findChild<QPushButton*>(QStringLiteral("AbbrechenKnopf"))->click();
    });
    hauptform.findChild<QAction*>(QStringLiteral("WiederherstellenMNU"))->trigger();
    QTRY_VERIFY(Dialoghilfe::allesBeantwortet());

    QCOMPARE(texte.size(), 2);
    // The file's present value stands on the left and the copy's on the right, so 888 turns into
    // 777.
    QCOMPARE(texte[0], QStringLiteral("Restoring this copy would change:\nmoney: 888 -> 777"));
    QVERIFY2(texte[1].startsWith(QStringLiteral("Cannot compare: the copy cannot be read: ")),
             qPrintable(texte[1]));
    QCOMPARE(Testumgebung::dateiLesen(pfad), jetzt);
    Dialoghilfe::antworte(QMessageBox::No);
    QVERIFY(hauptform.Schliessen());
}
