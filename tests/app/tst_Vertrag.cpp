/*
 * Checks each registered case against the real main form. One test opens the case's file, applies
 * its edit, saves, and compares the result with the expected bytes; the other takes one case per
 * file ending and hands the changeable fields their present values through the window. Both open a
 * file from a temporary folder through Hauptform first, because the later steps read shared state
 * in Daten. Closing comes last, with an answer already given to Dialoghilfe.
 */
#include "tst_Vertrag.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "Vertrag.h"
#include "app/cli/Auszugsausgabe.h"
#include "app/files/Dateizugriff.h"
#include "app/frame/Hauptform.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"

#include <QJsonArray>
#include <QSet>

#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Vertragsfall)

void TestVertrag::init()
{
    // Qt Test calls init before every data row, so the dialog helper is reset between cases too.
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
    QVERIFY2(Dialoghilfe::allesBeantwortet(), qPrintable(Dialoghilfe::meldungen().join(u'|')));

    // Read from Daten::Pfad, not the path opened above, since a save can rename the file, as the
    // edited sav case does.
    const QByteArray nachher = Testumgebung::dateiLesen(Daten::Pfad);
    const QByteArray erwartet = fall.erwartet(vorher);
    // Equal sizes keep the index below within both arrays.
    QCOMPARE(nachher.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i)
        if (nachher[i] != erwartet[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                 .arg(i)
                                 .arg(quint8(nachher[i]))
                                 .arg(quint8(erwartet[i]))));

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}

void TestVertrag::jedesFeldHatSeinSteuerelement_data()
{
    QTest::addColumn<Vertragsfall>("fall");
    // Only the first case of an ending gets a row: both sav cases use 3Ace.sav, so they give one
    // row.
    QSet<QString> arten;
    for (const Vertragsfall& fall : vertragsfaelle())
        if (const QString art = Dateizugriff::endung(fall.dateiname); !arten.contains(art)) {
            arten.insert(art);
            QTest::newRow(qPrintable(art)) << fall;
        }
}

// Every field a kind describes as changeable reaches a control of its window: a control renamed
// in the form would otherwise only show when `--apply` is asked for that field.
void TestVertrag::jedesFeldHatSeinSteuerelement()
{
    QFETCH(Vertragsfall, fall);
    QTemporaryDir ordner;
    Testumgebung::dateiAnlegen(ordner, fall.dateiname, fall.datei());
    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), fall.dateiname);
    Editorfenster* fenster = hauptform.editor();
    QVERIFY(fenster);
    const Auszug auszug = Auszugsausgabe::lesen(Daten::Pfad);
    QVERIFY2(auszug.satz, qPrintable(auszug.fehler));
    const Felder::Beschreibung& beschreibung = auszug.satz->beschreibung();
    const QJsonObject werte = beschreibung.json(*auszug.satz, true);

    int geprueft = 0;
    for (const Felder::Feld& feld : beschreibung.felder) {
        if (feld.typ == Felder::Typ::Fest) continue;
        // The field's value now, at the first position of every list: given back as it is.
        Felder::Aenderung a{.schluessel = feld.muster, .muster = feld.muster, .typ = feld.typ};
        // Walks the pattern through the JSON: for x[].y the first part loses its [] and yields
        // array x, element 0 is taken and 0 noted in stellen, then y is looked up in that element.
        QJsonValue wert = werte;
        for (const QString& teil : feld.muster.split(u'.')) {
            const bool liste = teil.endsWith(QLatin1String("[]"));
            wert = wert.toObject().value(liste ? teil.chopped(2) : teil);
            if (liste) {
                wert = wert.toArray().at(0);
                a.stellen << 0;
            }
        }
        // QJsonArray::at(0) on an empty list is undefined, as is a missing key, so a field without
        // a present value is skipped.
        if (wert.isNull() || wert.isUndefined()) continue;
        a.wert = wert;
        a.vorher = wert;
        Ergebnis<> gesetzt;
        if (feld.setzen) {
            gesetzt = feld.setzen(*fenster, a);
        } else {
            // A field without its own setter is written through its list: x[].y without its last
            // part gives x[], which finds the list, and entry 0 receives the single change.
            const Felder::Liste* liste = beschreibung.liste(feld.muster.section(u'.', 0, -2));
            QVERIFY2(liste && liste->eintragSetzen, qPrintable(feld.muster));
            gesetzt = liste->eintragSetzen(*fenster, 0, {&a});
        }
        // A control the window has disabled for this file is there all the same.
        QVERIFY2(gesetzt ||
                     gesetzt.error().contains(QLatin1String("does not let it be changed now")),
                 qPrintable(feld.muster + QStringLiteral(": ") +
                            (gesetzt ? QString() : gesetzt.error())));
        ++geprueft;
    }
    // Without this count the test would pass even if every field had been skipped.
    QVERIFY(geprueft > 0);

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
}
