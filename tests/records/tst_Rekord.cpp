#include "tst_Rekord.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "app/Hauptform.h"
#include "base/Daten.h"
#include "records/Rekord.h"
#include "records/Rekordlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Rekordlayout;

namespace {

constexpr qint64 Dateigroesse = 8 + 15 * 1192;

// Every track's first holder is named after its track, so a page shows where it was read;
// every time's fourth byte is set, so a stored page shows where it was written.
QByteArray datei()
{
    QByteArray bytes(Dateigroesse, '\x5A');
    for (int strecke = 1; strecke <= Strecken; ++strecke) {
        for (int zeile = 1; zeile <= Zeilen; ++zeile) {
            const QByteArray name = "T" + QByteArray::number(strecke) + "R" +
                                    QByteArray::number(zeile) + QByteArray(1, '\0');
            bytes.replace(namenOffset(strecke, zeile), name.size(), name);
            bytes.replace(zeitOffset(strecke, zeile), 4, QByteArray("\x40\x00\x00\x77", 4));
        }
    }
    return bytes;
}

QString name(qint64 offset)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(Daten::Puffer + offset));
}

bool gespeichert(int strecke)
{
    return Daten::Puffer[zeitOffset(strecke, 1) + 3] == 0;
}

template <typename T = QLineEdit> T* kind(const char* name)
{
    return Testumgebung::offenesFenster<Rekord>()->findChild<T*>(QString::fromLatin1(name));
}

void blaettern(int wert)
{
    kind<QScrollBar>("HScroll1")->setValue(wert);
}

QStringList zeit(int zeile)
{
    QStringList texte;
    for (QLineEdit* box : Testumgebung::offenesFenster<Rekord>()->zeitBoxen(zeile))
        texte << box->text();
    return texte;
}

} // namespace

void TestRekord::init()
{
    Dialoghilfe::zuruecksetzen();
    Testumgebung::bildLaden(datei());
    Daten::Dateiname = QStringLiteral("brevanto.trk");
}

void TestRekord::cleanup()
{
    delete Testumgebung::offenesFenster<Rekord>();
}

void TestRekord::oeffnen()
{
    Testumgebung::oeffnen<Rekord>();
    Rekord* fenster = Testumgebung::offenesFenster<Rekord>();
    QVERIFY(fenster);
    QCOMPARE(fenster->windowTitle(), QString("brevanto.trk"));
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));
    QCOMPARE(kind<QLabel>("Label3")->text(), QString("Record-owner"));
    QCOMPARE(fenster->namenBox(1)->text(), QString("T1R1"));
    QCOMPARE(fenster->namenBox(8)->text(), QString("T1R8"));
    QCOMPARE(zeit(8), (QStringList{"0", "01", "00"}));
    QCOMPARE(fenster->focusWidget(), fenster->namenBox(1));
    QCOMPARE(kind<QScrollBar>("HScroll1")->value(), 1);
}

void TestRekord::blaetternUmDieEcke()
{
    const QByteArray block13 = Testumgebung::bildAuslesen(Dateigroesse).mid(15504, 1192);
    Testumgebung::oeffnen<Rekord>();
    Rekord* fenster = Testumgebung::offenesFenster<Rekord>();
    fenster->namenBox(1)->setText(QStringLiteral("Eins"));

    blaettern(0);
    QCOMPARE(fenster->aktuelleStrecke, 14);
    QCOMPARE(kind("Text1")->text(), QString("Corsica"));
    QCOMPARE(fenster->namenBox(1)->text(), QString("T14R1"));
    QCOMPARE(kind<QScrollBar>("HScroll1")->value(), 1);
    QCOMPARE(name(namenOffset(1, 1)), QString("Eins"));

    fenster->namenBox(2)->setText(QStringLiteral("Vierzehn"));
    blaettern(2);
    QCOMPARE(fenster->aktuelleStrecke, 1);
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));
    QCOMPARE(fenster->namenBox(1)->text(), QString("Eins"));
    QCOMPARE(name(16696 + 424 + 76), QString("Vierzehn"));
    QCOMPARE(Testumgebung::bildAuslesen(Dateigroesse).mid(15504, 1192), block13);
}

void TestRekord::vierzehnSchritte()
{
    Testumgebung::oeffnen<Rekord>();
    Rekord* fenster = Testumgebung::offenesFenster<Rekord>();
    for (int schritt = 1; schritt <= Strecken; ++schritt) {
        QVERIFY(!gespeichert(fenster->aktuelleStrecke));
        blaettern(2);
    }
    QCOMPARE(fenster->aktuelleStrecke, 1);
    QCOMPARE(fenster->namenBox(1)->text(), QString("T1R1"));
    for (int strecke = 1; strecke <= Strecken; ++strecke)
        QVERIFY2(gespeichert(strecke), qPrintable(QString::number(strecke)));
    QCOMPARE(Daten::Puffer[15504 + 424 + 75], '\x5A');
}

void TestRekord::text1UndFokus()
{
    Testumgebung::oeffnen<Rekord>();
    Rekord* fenster = Testumgebung::offenesFenster<Rekord>();
    kind("Text1")->setText(QStringLiteral("Nirgendwo"));
    QCOMPARE(kind("Text1")->text(), QString::fromUtf8("Côte d\u00B4Azur"));

    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    fenster->autoBox(3)->setFocus();
    kind("Text1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), fenster->namenBox(1));
    fenster->autoBox(3)->setFocus();
    kind<QScrollBar>("HScroll1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), fenster->namenBox(1));
}

void TestRekord::speichernZeigtGespeichertes()
{
    Testumgebung::oeffnen<Rekord>();
    Rekord* fenster = Testumgebung::offenesFenster<Rekord>();
    fenster->namenBox(2)->setText(QString(25, 'n'));
    const auto boxen = fenster->zeitBoxen(3);
    boxen[0]->setText("1");
    boxen[1]->setText("2");
    boxen[2]->setText("2");
    fenster->zeitBoxen(4)[1]->setText("zwei");

    QVERIFY(Testumgebung::offenesFenster<Rekord>()->speichern().ok());
    QCOMPARE(fenster->namenBox(2)->text(), QString(19, 'n'));
    QCOMPARE(name(namenOffset(1, 2)), QString(19, 'n'));
    QCOMPARE(zeit(3), (QStringList{"1", "02", "01"})); // count 3969
    QCOMPARE(zeit(4), (QStringList{"0", "00", "00"}));
    QCOMPARE(zeit(5), (QStringList{"0", "01", "00"}));
    QVERIFY(gespeichert(1));
}

void TestRekord::abbrechenBehaeltGespeicherteSeite()
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, "brevanto.trk", datei());
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + '/', "brevanto.trk");
    QMdiSubWindow* sub = hauptform.editorFenster("Rekord");
    QVERIFY(sub);
    Testumgebung::offenesFenster<Rekord>()->autoBox(1)->setText(QString(25, 'c'));

    Dialoghilfe::antworte(QMessageBox::Cancel);
    hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{"Save Changes?"});
    QVERIFY(hauptform.editorFenster("Rekord"));
    QCOMPARE(Daten::Abbruch, Daten::Wahr);
    QCOMPARE(Testumgebung::offenesFenster<Rekord>()->autoBox(1)->text(), QString(19, 'c'));
    QCOMPARE(name(autoOffset(1, 1)), QString(19, 'c'));
    QCOMPARE(Testumgebung::dateiLesen(pfad), datei());

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
    QVERIFY(!hauptform.editorFenster("Rekord"));
}

void TestRekord::grossgeschriebeneEndung()
{
    QTemporaryDir ordner;
    Testumgebung::dateiAnlegen(ordner, "RECORDS.TRK", datei());
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + '/', "RECORDS.TRK");
    QVERIFY(Dialoghilfe::meldungen().isEmpty());
    QCOMPARE(Daten::Endung, QString("trk"));
    QCOMPARE(Daten::aktivesFenster, QString("Rekord"));
    QVERIFY(hauptform.editorFenster("Rekord"));
    QCOMPARE(Testumgebung::offenesFenster<Rekord>()->windowTitle(), QString("RECORDS.TRK"));

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}
