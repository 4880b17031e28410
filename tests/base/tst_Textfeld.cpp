/*
 * Checks reading, writing and converting text that lies in fixed places of a byte image. The _data
 * slots fill tables, and Qt Test runs the slot of the same name once per row, where QFETCH takes
 * the columns by name and type. The bounds and the round trip of the byte values are checked
 * without a table.
 */
#include "tst_Textfeld.h"

#include "base/Textfeld.h"

#include <QTest>

using Textfeld::Abschluss;

void TestTextfeld::lesen_data()
{
    QTest::addColumn<QByteArray>("feld");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QString>("text");
    // The length is given because a QByteArray built from a bare literal would end at the first
    // zero and lose "xyz".
    QTest::newRow("bis zur Null") << QByteArray("Ace\0xyz", 7) << 7 << "Ace";
    QTest::newRow("volle Breite ohne Null") << QByteArray("ABCDEFGH") << 5 << "ABCDE";
    QTest::newRow("leer") << QByteArray("\0abc", 4) << 4 << "";
    // The literal is split after \xB4 because the A of "Azur" would otherwise be read as another
    // hex digit of the escape.
    QTest::newRow("Codepage") << QByteArray("C\xF4te d\xB4"
                                            "Azur \x80\x9C",
                                            14)
                              << 14 << QString::fromUtf8("Côte d´Azur €œ");
}

void TestTextfeld::lesen()
{
    QFETCH(QByteArray, feld);
    QFETCH(int, breite);
    QFETCH(QString, text);
    const auto* bild = reinterpret_cast<const unsigned char*>(feld.constData());
    QCOMPARE(Textfeld::lesen(bild, feld.size(), 0, breite), text);
}

void TestTextfeld::schreiben_data()
{
    QTest::addColumn<QString>("text");
    // The enum travels through the table as an int and is cast back in schreiben().
    QTest::addColumn<int>("abschluss");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QByteArray>("ergebnis");
    // The field starts filled with 'x', so kept bytes show.
    QTest::newRow("eine Null, Rest bleibt")
        << "Ab" << int(Abschluss::EineNull) << 0 << QByteArray("Ab\0xxxxx", 8);
    QTest::newRow("leer: eine Null")
        << "" << int(Abschluss::EineNull) << 0 << QByteArray("\0xxxxxxx", 8);
    QTest::newRow("aufgefuellt") << "Ab" << int(Abschluss::Aufgefuellt) << 5
                                 << QByteArray("Ab\0\0\0xxx", 8);
    // Seven characters in a width of 5 leave no room for a zero: "ABCDE" fills the field and the
    // three bytes behind it stay 'x'.
    QTest::newRow("aufgefuellt, zu lang gekappt")
        << "ABCDEFG" << int(Abschluss::Aufgefuellt) << 5 << QByteArray("ABCDExxx", 8);
    QTest::newRow("fehlendes Zeichen als ?")
        << QString::fromUtf8("a\u4e2db€") << int(Abschluss::EineNull) << 0
        << QByteArray("a?b\x80\0xxx", 8);
    // The emoji takes two UTF-16 units in the QString but must become one "?", not two.
    QTest::newRow("Zeichen ausserhalb der Ebene")
        << QString::fromUtf8("\U0001F600") << int(Abschluss::EineNull) << 0
        << QByteArray("?\0xxxxxx", 8);
}

void TestTextfeld::schreiben()
{
    QFETCH(QString, text);
    QFETCH(int, abschluss);
    QFETCH(int, breite);
    QFETCH(QByteArray, ergebnis);
    QByteArray feld(8, 'x');
    auto* bild = reinterpret_cast<unsigned char*>(feld.data());
    QVERIFY(Textfeld::schreiben(bild, feld.size(), 0, text, Abschluss(abschluss), breite));
    QCOMPARE(feld, ergebnis);
}

void TestTextfeld::speicherbar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zeichen");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("kurz genug") << "Ace" << 8 << "Ace";
    QTest::newRow("gekappt") << "Alexander" << 8 << "Alexande";
    // Cut first, by characters: the emoji is one, then one "?".
    QTest::newRow("Zeichen ausserhalb der Ebene") << QString::fromUtf8("ab😀cd") << 3 << "ab?";
    QTest::newRow("fehlt im Codepage, Codepage bleibt")
        << QString::fromUtf8("中Côte€") << 8 << QString::fromUtf8("?Côte€");
    QTest::newRow("null Zeichen") << "abc" << 0 << "";
}

// The text a box shows once stored: the bytes it becomes read back.
void TestTextfeld::speicherbar()
{
    QFETCH(QString, text);
    QFETCH(int, zeichen);
    QFETCH(QString, gespeichert);
    QCOMPARE(Textfeld::speicherbar(text, zeichen), gespeichert);
}

void TestTextfeld::ausserhalbDesBildes()
{
    QByteArray feld("abcd");
    auto* bild = reinterpret_cast<unsigned char*>(feld.data());
    // A width reaching past the end is cut to the bytes there are: from offset 2 of 4, two are
    // left.
    QCOMPARE(Textfeld::lesen(bild, 4, 2, 10), QStringLiteral("cd"));
    QCOMPARE(Textfeld::lesen(bild, 4, 4, 10), QString());
    QCOMPARE(Textfeld::lesen(bild, 4, -1, 10), QString());
    // "xyz" and its zero need four bytes but offset 2 leaves two, so nothing is written, not even
    // the part that fits.
    QVERIFY(!Textfeld::schreiben(bild, 4, 2, QStringLiteral("xyz"), Abschluss::EineNull));
    QVERIFY(!Textfeld::schreiben(bild, 4, 0, QStringLiteral("a"), Abschluss::Aufgefuellt, 5));
    QCOMPARE(feld, QByteArray("abcd"));
    // The tightest fit: "xy" and its zero take offsets 1 to 3, the last byte of the image.
    QVERIFY(Textfeld::schreiben(bild, 4, 1, QStringLiteral("xy"), Abschluss::EineNull));
    QCOMPARE(feld, QByteArray("axy\0", 4));
}

void TestTextfeld::codepage()
{
    // Every byte survives a round trip, the five undefined codes included.
    QByteArray alle;
    for (int b = 1; b < 256; ++b)
        alle.append(char(b));
    QCOMPARE(Textfeld::kodieren(Textfeld::dekodieren(alle)), alle);
}
