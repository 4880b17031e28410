/*
 * Tests Ergebnis, which holds either a success or an error text, through small helpers that fail
 * on odd numbers. halbieren() produces the outcome; paar() and gerade() pass its error on into a
 * result with another value type or with no value. Callers test the result first and then read the
 * value or error().
 */
#include "tst_Ergebnisersatz.h"

#include "base/Ergebnisersatz.h"

#include <QTest>

using Ergebnisersatz::Ergebnis;
using Ergebnisersatz::Fehlschlag;

namespace {

struct Paar
{
    int a = 0;
    QString b;
};

Ergebnis<int> halbieren(int zahl)
{
    if (zahl % 2 != 0) return Fehlschlag(QStringLiteral("%1 is odd").arg(zahl));
    return zahl / 2;
}

// A failure passed on from a step of another type, as the layout code does.
Ergebnis<Paar> paar(int zahl)
{
    const Ergebnis<int> haelfte = halbieren(zahl);
    if (!haelfte) return Fehlschlag(haelfte.error());
    return Paar{*haelfte, QStringLiteral("half")};
}

// Success carries no value here, so {} means it worked and only a failure has content.
Ergebnis<> gerade(int zahl)
{
    if (const Ergebnis<int> haelfte = halbieren(zahl); !haelfte) return Fehlschlag(haelfte.error());
    return {};
}

} // namespace

void TestErgebnisersatz::wert()
{
    Ergebnis<int> vier = halbieren(8);
    QVERIFY(vier.has_value());
    QVERIFY(bool(vier));
    QCOMPARE(*vier, 4);
    *vier = 5;
    // Getting 5 rather than 4 shows that the assignment reached the stored value, not a copy.
    QCOMPARE(vier.value_or(0), 5);

    const Ergebnis<Paar> p = paar(6);
    QVERIFY(p);
    QCOMPARE(p->a, 3);
    QCOMPARE(p->b, QStringLiteral("half"));
    // A default-constructed result is a success holding a default value, so the fallback x is not
    // used.
    QCOMPARE(Ergebnis<QString>().value_or(QStringLiteral("x")), QString());
}

void TestErgebnisersatz::fehlschlag()
{
    const Ergebnis<int> ungerade = halbieren(7);
    QVERIFY(!ungerade.has_value());
    QVERIFY(!ungerade);
    QCOMPARE(ungerade.error(), QStringLiteral("7 is odd"));
    QCOMPARE(ungerade.value_or(-1), -1);

    const Ergebnis<Paar> p = paar(7);
    QVERIFY(!p);
    QCOMPARE(p.error(), QStringLiteral("7 is odd"));
}

void TestErgebnisersatz::ohneWert()
{
    QVERIFY(gerade(2));
    QVERIFY(Ergebnis<>().has_value());
    const Ergebnis<> nein = gerade(3);
    QVERIFY(!nein);
    QCOMPARE(nein.error(), QStringLiteral("3 is odd"));
}

void TestErgebnisersatz::gleich_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("gleich");
    // The inputs go through halbieren(): 4 and 8 become 2 and 4, while 7 and 9 fail with different
    // texts, which makes them unequal.
    QTest::newRow("two values alike") << 4 << 4 << true;
    QTest::newRow("two values apart") << 4 << 8 << false;
    QTest::newRow("a value and a failure") << 4 << 7 << false;
    QTest::newRow("two failures alike") << 7 << 7 << true;
    QTest::newRow("two failures apart") << 7 << 9 << false;
}

// Records of files compare as values or as their refusals, as std::expected does.
void TestErgebnisersatz::gleich()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, gleich);
    QCOMPARE(halbieren(a) == halbieren(b), gleich);
}
