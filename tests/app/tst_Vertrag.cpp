#include "tst_Vertrag.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "Vertrag.h"
#include "app/Hauptform.h"
#include "base/Daten.h"

#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Vertragsfall)

void TestVertrag::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestVertrag::bytesAusserhalbBleiben_data()
{
    QTest::addColumn<Vertragsfall>("fall");
    for (const Vertragsfall& fall : vertragsfaelle())
        QTest::newRow(qPrintable(fall.name)) << fall;
    if (vertragsfaelle().isEmpty()) QSKIP("no kind registered yet");
}

void TestVertrag::bytesAusserhalbBleiben()
{
    QFETCH(Vertragsfall, fall);
    QTemporaryDir ordner;
    const QByteArray vorher = fall.datei();
    Testumgebung::dateiAnlegen(ordner, fall.dateiname, vorher);

    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), fall.dateiname);
    QMdiSubWindow* fenster = hauptform.editorFenster(Daten::aktivesFenster);
    QVERIFY(fenster);
    if (fall.bearbeiten) fall.bearbeiten(fenster->widget());
    QVERIFY(hauptform.Speichern());
    QVERIFY2(Dialoghilfe::allesBeantwortet(), qPrintable(Dialoghilfe::meldungen().join('|')));

    const QByteArray nachher = Testumgebung::dateiLesen(Daten::Pfad);
    const QByteArray erwartet = fall.erwartet(vorher);
    QCOMPARE(nachher.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i)
        if (nachher[i] != erwartet[i])
            QFAIL(qPrintable(QString("byte %1 is %2, expected %3")
                                 .arg(i)
                                 .arg(quint8(nachher[i]))
                                 .arg(quint8(erwartet[i]))));

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}
