#include "tst_Replay.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "app/Hauptform.h"
#include "base/Daten.h"
#include "replay/Replay.h"
#include "replay/Rpl.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Large enough for every field: the car name ends at 4568 + 32.
constexpr int Groesse = 4700;

QByteArray leer()
{
    return QByteArray(Groesse, '\0');
}

void setzen(QByteArray& bild, qint64 offset, const QByteArray& bytes)
{
    bild.replace(offset, bytes.size(), bytes);
}

QByteArray bytes(qint64 offset, qsizetype anzahl)
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer + offset), anzahl);
}

QByteArray mitNull(const QByteArray& text)
{
    return text + '\0';
}

// A race time's four bytes with the given count and fourth byte.
QByteArray zeit(int zaehler, char viertes)
{
    return QByteArray(1, char(zaehler)) + char(zaehler >> 8) + char(zaehler >> 16) + viertes;
}

void oeffnen(const QByteArray& bild)
{
    Testumgebung::bildLaden(bild);
    Testumgebung::oeffnen<Replay>();
}

template <typename T = QLineEdit> T* control(const QString& name)
{
    T* gefunden = Testumgebung::offenesFenster<Replay>()->findChild<T*>(name);
    if (!gefunden) qFatal("no control %s", qPrintable(name));
    return gefunden;
}

int gewaehlteZeile(QListWidget* liste)
{
    const auto gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
}

} // namespace

void TestReplay::init()
{
    Dialoghilfe::zuruecksetzen();
    Daten::Dateiname = QStringLiteral("lauf.rpl");
}

void TestReplay::cleanup()
{
    delete Testumgebung::offenesFenster<Replay>();
}

void TestReplay::strecke_data()
{
    QTest::addColumn<QByteArray>("kennung");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("gespeichert"); // bytes 92 to 102

    QTest::newRow("Forest") << QByteArray("Forest") << 1 << "Black Forest"
                            << QByteArray("Forest\0\0\0\0\0", 11);
    QTest::newRow("forest in Kleinbuchstaben")
        << QByteArray("forest") << -1 << "" << QByteArray("coastal\0\0\0\0", 11);
    QTest::newRow("canyon") << QByteArray("canyon") << 13 << "Corsica"
                            << QByteArray("canyon\0\0\0\0\0", 11);
    QTest::newRow("skidpad") << QByteArray("skidpad") << 14 << "Skidpad"
                             << QByteArray("skidpad\0\0\0\0", 11);
    QTest::newRow("industrial, zehn Zeichen")
        << QByteArray("industrial") << 7 << "Zone Industriell" << QByteArray("industrial\0", 11);
}

void TestReplay::strecke()
{
    QFETCH(QByteArray, kennung);
    QFETCH(int, zeile);
    QFETCH(QString, name);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, 92, QByteArray(12, 'x'));
    setzen(bild, 92, mitNull(kennung));
    oeffnen(bild);

    auto* liste = control<QListWidget>("List1");
    QCOMPARE(liste->count(), 15);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("C\u00F4te d\u00B4Azur"));
    QCOMPARE(gewaehlteZeile(liste), zeile);
    if (zeile >= 0) QCOMPARE(liste->item(zeile)->text(), name);

    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(bytes(92, 11), gespeichert);
    QCOMPARE(bytes(103, 1), QByteArray("x")); // the byte behind the terminating zero is kept
}

void TestReplay::richtung_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<bool>("rueckwaerts");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::newRow("vorwaerts") << 0 << true << false << QByteArray("\0\0\0\0", 4);
    QTest::newRow("rueckwaerts") << 1 << false << true << QByteArray("\1\0\0\0", 4);
    QTest::newRow("weder noch") << 2 << false << false << QByteArray("\0\0\0\0", 4);
}

void TestReplay::richtung()
{
    QFETCH(int, byte);
    QFETCH(bool, vorwaerts);
    QFETCH(bool, rueckwaerts);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, 72, QByteArray(1, char(byte)) + "\7\7\7");
    oeffnen(bild);
    QCOMPARE(control<QRadioButton>("Option1")->isChecked(), vorwaerts);
    QCOMPARE(control<QRadioButton>("Option2")->isChecked(), rueckwaerts);

    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(bytes(72, 4), gespeichert);
    QCOMPARE(control<QRadioButton>("Option1")->isChecked(), !rueckwaerts);
}

void TestReplay::runden_data()
{
    QTest::addColumn<QByteArray>("vorher"); // bytes 8 and 9
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<bool>("aendern");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray fuenf("\5\0", 2);
    const QByteArray dreihundert("\x2C\1", 2);
    QTest::newRow("300 gespeichert, unberuehrt") << dreihundert << "300" << false << ""
                                                 << "300" << dreihundert;
    QTest::newRow("300 gespeichert, geaendert, Byte 9 bleibt")
        << dreihundert << "300" << true << "2"
        << "2" << QByteArray("\2\1", 2);
    QTest::newRow("300 getippt") << fuenf << "5" << true << "300"
                                 << "1" << QByteArray("\1\0", 2);
    QTest::newRow("leer") << fuenf << "5" << true << ""
                          << "1" << QByteArray("\1\0", 2);
    QTest::newRow("Buchstaben") << fuenf << "5" << true << "drei"
                                << "1" << QByteArray("\1\0", 2);
    QTest::newRow("minus eins") << fuenf << "5" << true << "-1"
                                << "1" << QByteArray("\1\0", 2);
    QTest::newRow("007") << fuenf << "5" << true << "007"
                         << "7" << QByteArray("\7\0", 2);
    QTest::newRow("255") << fuenf << "5" << true << "255"
                         << "255" << QByteArray("\xFF\0", 2);
}

void TestReplay::runden()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QString, gezeigt);
    QFETCH(bool, aendern);
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, nachher);
    QByteArray bild = leer();
    setzen(bild, 8, vorher);
    oeffnen(bild);
    QCOMPARE(control("tRunden")->text(), gezeigt);

    if (aendern) control("tRunden")->setText(eingabe);
    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(control("tRunden")->text(), box);
    QCOMPARE(bytes(8, 2), nachher);
}

void TestReplay::tuning_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::newRow("70000") << "70000"
                           << "65535" << QByteArray("\xFF\xFF", 2);
    QTest::newRow("Buchstaben") << "hart"
                                << "0" << QByteArray("\0\0", 2);
    QTest::newRow("-5") << "-5"
                        << "-5" << QByteArray("\0\0", 2);
    QTest::newRow("Blanks") << " 1234 "
                            << "1234" << QByteArray("\xD2\x04", 2);
}

void TestReplay::tuning()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, 3510, QByteArray(52, '\x77'));
    oeffnen(bild);
    QCOMPARE(control("Text41")->text(), QStringLiteral("30583"));

    const QStringList boxen{"Text41", "Text42", "Text43", "Text44"};
    for (const QString& name : boxen)
        control(name)->setText(eingabe);
    Testumgebung::offenesFenster<Replay>()->speichern();
    const qint64 offsets[] = {3514, 3518, 3554, 3558};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control(boxen[i])->text(), box);
        QCOMPARE(bytes(offsets[i], 2), gespeichert);
        QCOMPARE(bytes(offsets[i] + 2, 2), QByteArray("\x77\x77"));
    }
}

void TestReplay::schnitte_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("gespeichert");

    const QString vierzig = QStringLiteral("Zehn Zeich").repeated(4);
    QTest::newRow("Rekordhalter Speedster") << "Text1" << qint64(240) << "Speedster"
                                            << "Speedste" << QByteArray("Speedste\0x", 10);
    QTest::newRow("Rekordauto mit mehr als 31 Zeichen")
        << "Text19" << qint64(592) << vierzig << vierzig.left(31)
        << mitNull(vierzig.left(31).toLatin1());
    QTest::newRow("Autoname mit mehr als 31 Zeichen")
        << "tAuto" << qint64(4568) << vierzig << vierzig.left(31)
        << mitNull(vierzig.left(31).toLatin1());
    QTest::newRow("Fahrer mit 9 Zeichen") << "tName" << qint64(3616) << "Alexandra"
                                          << "Alexandr" << QByteArray("Alexandr\0x", 10);
    QTest::newRow("Zeichen ohne Code")
        << "tName" << qint64(3616) << QStringLiteral("Zo\u00EB\u20AC\u4E2D")
        << QStringLiteral("Zo\u00EB\u20AC?") << QByteArray("Zo\xEB\x80?\0x", 7);
    QTest::newRow("Zeichen ausserhalb der Grundebene zaehlen einzeln")
        << "Text1" << qint64(240) << QString(QStringLiteral("\U0001F600")).repeated(9) << "????????"
        << QByteArray("????????\0x", 10);
}

void TestReplay::schnitte()
{
    QFETCH(QString, feld);
    QFETCH(qint64, offset);
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, offset, QByteArray(32, 'x'));
    oeffnen(bild);
    control(feld)->setText(eingabe);
    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(control(feld)->text(), box);
    QCOMPARE(bytes(offset, gespeichert.size()), gespeichert);
}

void TestReplay::gespeichertBleibtUnberuehrt_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QByteArray>("nachher");
    QTest::addColumn<QString>("wiedergeoeffnet");

    QTest::newRow("Autoname mit 20 Zeichen")
        << "tAuto" << qint64(4568) << QByteArray("ABCDEFGHIJKLMNOPQRST\0", 21) << "ABCDEFGHIJKLMNO"
        << "abcdefghijklmnopqrst" << QByteArray("abcdefghijklmnopqrst\0", 21) << "abcdefghijklmno";
    QTest::newRow("Rekordauto mit 32 Zeichen")
        << "Text14" << qint64(560) << QByteArray(32, 'R') << QString(32, 'R') << QString(32, 'Q')
        << mitNull(QByteArray(31, 'Q')) << QString(31, 'Q');
}

void TestReplay::gespeichertBleibtUnberuehrt()
{
    QFETCH(QString, feld);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, vorher);
    QFETCH(QString, gezeigt);
    QFETCH(QString, eingabe);
    QFETCH(QByteArray, nachher);
    QFETCH(QString, wiedergeoeffnet);
    QByteArray bild = leer();
    setzen(bild, offset, vorher);
    oeffnen(bild);
    QCOMPARE(control(feld)->text(), gezeigt);
    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(bytes(offset, vorher.size()), vorher);

    control(feld)->setText(eingabe);
    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(bytes(offset, nachher.size()), nachher);
    delete Testumgebung::offenesFenster<Replay>();
    Testumgebung::oeffnen<Replay>();
    QCOMPARE(control(feld)->text(), wiedergeoeffnet);
    Testumgebung::offenesFenster<Replay>()->speichern();
    QCOMPARE(bytes(offset, nachher.size()), nachher);
}

void TestReplay::zeitenInBeidenTabellen()
{
    QByteArray bild = leer();
    for (int k = 1; k <= 6; ++k) {
        const int zaehler = 3840 + 64 * k; // 1:00.00 plus k seconds
        setzen(bild, 176 + 4 * (k - 1), zeit(zaehler, '\x55'));
    }
    setzen(bild, 200, zeit(7, '\x55'));        // shows 0:00.10, stores 6
    setzen(bild, 204, zeit(0xFFFFFF, '\x55')); // beyond 59:59.99
    setzen(bild, 208, QByteArray(32, '\xEE'));
    oeffnen(bild);
    QCOMPARE(control("Text33")->text() + control("Text32")->text() + control("Text31")->text(),
             QStringLiteral("00010"));
    QCOMPARE(control("Text38")->text() + control("Text37")->text() + control("Text36")->text(),
             QStringLiteral("595999"));

    control("Text8")->setText("0"); // position 2: 0:00.02
    control("Text7")->setText("00");
    control("Text6")->setText("02");
    control("Text12")->setText("75"); // position 3: seconds out of range
    control("Text23")->setText("");   // position 5: no minutes
    Testumgebung::offenesFenster<Replay>()->speichern();

    QCOMPARE(control("Text6")->text(), QStringLiteral("02"));
    QCOMPARE(control("Text12")->text(), QStringLiteral("00"));
    QCOMPARE(control("Text23")->text(), QStringLiteral("00"));
    QCOMPARE(control("Text22")->text(), QStringLiteral("05"));
    const QByteArray erwartet[] = {
        QByteArray("\x40\x0F\0\0", 4), // unchanged
        QByteArray("\1\0\0\0", 4),     // 0:00.02 on the 1/64 grid
        QByteArray("\0\x0F\0\0", 4),   // 1:00.00
        QByteArray("\0\x10\0\0", 4),   // unchanged
        QByteArray("\x40\x01\0\0", 4), // 0:05.00
        QByteArray("\x80\x10\0\0", 4), // unchanged
        QByteArray("\6\0\0\0", 4),
        QByteArray("\xFF\xFF\xFF\0", 4), // kept while its boxes are untouched
    };
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(bytes(176 + 4 * (k - 1), 4), erwartet[k - 1]);
        QCOMPARE(bytes(208 + 4 * (k - 1), 4), erwartet[k - 1]);
    }
}

void TestReplay::kurzeDateiZeigtNichtsVomVorigen()
{
    QByteArray lang = leer();
    setzen(lang, 176, zeit(0x050040, 0) + zeit(128, 0));
    setzen(lang, 240, mitNull("Anna"));
    setzen(lang, 3514, QByteArray("\x34\x12", 2));
    setzen(lang, 3616, mitNull("Mika"));
    setzen(lang, 4568, mitNull("Falcon"));
    Testumgebung::bildLaden(lang);

    // The short file ends inside the first time, after its two low bytes.
    QByteArray kurz(178, '\0');
    setzen(kurz, 8, QByteArray("\5\0", 2));
    setzen(kurz, 176, QByteArray("\x40\x00", 2));
    oeffnen(kurz);

    QCOMPARE(control("tRunden")->text(), QStringLiteral("5"));
    QCOMPARE(control("tName")->text(), QString());
    QCOMPARE(control("tAuto")->text(), QString());
    QCOMPARE(control("Text1")->text(), QString());
    QCOMPARE(control("Text41")->text(), QStringLiteral("0"));
    QCOMPARE(control("Text3")->text() + control("Text4")->text() + control("Text5")->text(),
             QStringLiteral("00100"));
    QCOMPARE(control("Text8")->text() + control("Text7")->text() + control("Text6")->text(),
             QStringLiteral("00000"));
}

void TestReplay::auszug()
{
    QByteArray bild = leer();
    setzen(bild, 3616, mitNull("Mika"));
    setzen(bild, 8, QByteArray("\x2C\1", 2));
    setzen(bild, 92, mitNull("forest"));
    setzen(bild, 72, QByteArray("\2", 1));
    setzen(bild, 3514, QByteArray("\x34\x12", 2));
    setzen(bild, 240, mitNull("Anna"));
    setzen(bild, 496, mitNull("Vesper"));
    setzen(bild, 176, QByteArray("\x40\0\0\0", 4));
    Testumgebung::bildLaden(bild);

    QJsonObject felder = RplAuszug().felder;
    QCOMPARE(felder["kind"].toString(), QStringLiteral("rpl"));
    QCOMPARE(felder["driver"].toString(), QStringLiteral("Mika"));
    QCOMPARE(felder["laps"].toInt(), 300);
    QVERIFY(felder["track"].isNull());
    QVERIFY(felder["direction"].isNull());
    QCOMPARE(felder["holdsRoadFront"].toInt(), 0x1234);
    QCOMPARE(felder["tirePressureBack"].toInt(), 0);
    const QJsonArray rekorde = felder["records"].toArray();
    QCOMPARE(rekorde.size(), 8);
    QCOMPARE(rekorde[0].toObject(), (QJsonObject{{"position", 1},
                                                 {"holder", "Anna"},
                                                 {"car", "Vesper"},
                                                 {"minutes", "0"},
                                                 {"seconds", "01"},
                                                 {"hundredths", "00"}}));

    setzen(bild, 92, mitNull("canyon"));
    setzen(bild, 72, QByteArray("\1", 1));
    Testumgebung::bildLaden(bild);
    felder = RplAuszug().felder;
    QCOMPARE(felder["track"].toString(), QStringLiteral("Corsica"));
    QCOMPARE(felder["direction"].toString(), QStringLiteral("rewind"));
}

void TestReplay::neinLaesstDateiUnberuehrt()
{
    QTemporaryDir ordner;
    QByteArray inhalt = leer();
    setzen(inhalt, 3616, mitNull("Mika"));
    const QString pfad = Testumgebung::dateiAnlegen(ordner, "lauf.rpl", inhalt);

    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), "lauf.rpl");
    QMdiSubWindow* fenster = hauptform.editorFenster("Replay");
    QVERIFY(fenster);
    QCOMPARE(fenster->widget(), static_cast<QWidget*>(Testumgebung::offenesFenster<Replay>()));
    control("tName")->setText("Alexandra");

    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{"Save Changes?"});
    QVERIFY(!hauptform.editorFenster("Replay"));
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
    // The window stored itself before asking, so the image holds what it showed.
    QCOMPARE(bytes(3616, 9), mitNull("Alexandr"));
}
