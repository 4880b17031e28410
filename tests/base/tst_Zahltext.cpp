/*
 * Checks how typed text becomes whole numbers or singles, and how singles become text again.
 * Tables hold the cases for US English, and a last test repeats a few with a German decimal comma.
 * The conversions follow the default QLocale, which is shared by the whole process, so the tests
 * depend on it being put back.
 */
#include "tst_Zahltext.h"

#include "base/Zahltext.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

// Qt Test calls this after each test function and each row, also after a failed one. Without it
// the German default of deutscheZahlen() would leak into whatever runs next.
void TestZahltext::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestZahltext::ganzzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<int>("wert");
    QTest::newRow("schlicht") << "42" << true << 42;
    QTest::newRow("Blanks und Vorzeichen") << "  -7 " << true << -7;
    QTest::newRow("Plus") << "+3" << true << 3;
    QTest::newRow("halb zur geraden 12.5") << "12.5" << true << 12;
    QTest::newRow("halb zur geraden 13.5") << "13.5" << true << 14;
    QTest::newRow("halb zur geraden -2.5") << "-2.5" << true << -2;
    QTest::newRow("Bruch") << "2.7" << true << 3;
    QTest::newRow("fuehrende Nullen") << "007" << true << 7;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("nur Blanks") << "   " << false << 0;
    QTest::newRow("Buchstaben") << "abc" << false << 0;
    QTest::newRow("Zahl mit Buchstabe") << "12a" << false << 0;
    QTest::newRow("groesste") << "2147483647" << true << 2147483647;
    QTest::newRow("zu gross") << "2147483648" << false << 0;
    // 2147483648 does not fit an int, so the literal is a long long and is narrowed after the
    // minus sign.
    QTest::newRow("kleinste") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("zu klein") << "-2147483649" << false << 0;
    QTest::newRow("unendlich") << "inf" << false << 0;
}

void TestZahltext::ganzzahl()
{
    QFETCH(QString, text);
    QFETCH(bool, lesbar);
    QFETCH(int, wert);
    const auto ergebnis = Zahltext::ganzzahl(text);
    QCOMPARE(ergebnis.has_value(), lesbar);
    // Rows that are not readable carry 0 as a filler, which is not compared.
    if (lesbar) QCOMPARE(*ergebnis, wert);
}

void TestZahltext::single_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<float>("wert");
    QTest::newRow("Bruch") << "2.5" << true << 2.5f;
    QTest::newRow("negativ") << " -1.5 " << true << -1.5f;
    QTest::newRow("Exponent") << "1E+07" << true << 1e7f;
    QTest::newRow("zu gross fuer single") << "1e39" << false << 0.0f;
    const float groesste = std::numeric_limits<float>::max();
    QTest::newRow("groesste single") << "3.4028235e38" << true << groesste;
    // This lies slightly above the largest single but still rounds to it. The halfway mark to the
    // next step is about 3.40282357e38, so 3.40282356e38 is read and 3.4028236e38 is refused.
    QTest::newRow("groesste single, neun Stellen") << "3.40282356e38" << true << groesste;
    QTest::newRow("kleinste single") << "-3.4028235e38" << true << -groesste;
    QTest::newRow("rundet ueber die groesste") << "3.4028236e38" << false << 0.0f;
    QTest::newRow("keine Zahl") << "x1" << false << 0.0f;
}

void TestZahltext::single()
{
    QFETCH(QString, text);
    QFETCH(bool, lesbar);
    QFETCH(float, wert);
    const auto ergebnis = Zahltext::single(text);
    QCOMPARE(ergebnis.has_value(), lesbar);
    if (lesbar) QCOMPARE(*ergebnis, wert);
}

void TestZahltext::text_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("ganz") << 1.0f << "1";
    QTest::newRow("Bruch") << 2.5f << "2.5";
    QTest::newRow("sieben Stellen") << 3.14159265f << "3.141593";
    QTest::newRow("ohne Tausender") << 1234567.0f << "1234567";
    // Seven significant digits are kept; a number with nine digits before the point no longer fits
    // and turns to an exponent.
    QTest::newRow("gross") << 123456789.0f << "1.234568E+08";
    QTest::newRow("null") << 0.0f << "0";
}

void TestZahltext::text()
{
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(Zahltext::text(wert), text);
}

void TestZahltext::deutscheZahlen()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Zahltext::text(2.5f), QStringLiteral("2,5"));
    // value_or(0) lets an unreadable text fail the comparison instead of reading an empty
    // optional.
    QCOMPARE(Zahltext::single(QStringLiteral("2,5")).value_or(0), 2.5f);
    QCOMPARE(Zahltext::ganzzahl(QStringLiteral("12,5")).value_or(0), 12);
}
