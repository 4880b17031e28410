/*
 * Supplies the contract and label cases for sim files and registers them through static objects.
 * datei() fills 400 bytes with a pattern and lays known values over it; bearbeiten() types into
 * the window, and bearbeitet() writes the same values at their offsets in a copy of the old bytes,
 * so a change anywhere else fails the comparison.
 */
#include "Register.h"
#include "Vertrag.h"

#include "Eingabe.h"
#include "base/Bytefeld.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void single(QByteArray& bild, int offset, float wert)
{
    Bytefeld::singleInBytes(wert, bild.data() + offset);
}

// Every byte differs from its neighbours, so a shifted or stray write shows.
QByteArray datei()
{
    QByteArray bild(400, 0);
    for (int i = 0; i < bild.size(); ++i)
        bild[i] = char(0x80 + i * 13);
    bild[50] = 0;
    bild[80] = 6;
    // Eight floats from 3.1 down to 0.3. Gang3 edits the fifth, at 96 + 4 * 4 = 112, which starts
    // as 3.1 - 1.6 = 1.5.
    for (int n = 0; n < 8; ++n)
        single(bild, 96 + 4 * n, 3.1f - 0.4f * n);
    single(bild, 148, 6800.0f);
    for (int i = 0; i < 22; ++i)
        single(bild, 152 + 4 * i, 80.0f * i);
    // A third has no exact float or finite decimal form, so a save that rebuilt an untouched value
    // from rounded text would change its bytes.
    for (int offset : {64, 284, 292, 296, 300})
        single(bild, offset, 1.0f / 3.0f + offset);
    return bild;
}

using Eingabe::tippen;

void bearbeiten(QWidget* fenster)
{
    // The numbers typed here are exact as floats, so the expected bytes do not depend on rounding.
    tippen(fenster, "GangZahl", u"5"_s);
    tippen(fenster, "Gang3", u"1.75"_s);
    tippen(fenster, "Besch3", u"123.5"_s);
    tippen(fenster, "UMinText", u"7500"_s);
    tippen(fenster, "Text1", u"980"_s);
    tippen(fenster, "Text3", u"-0.5"_s);
}

QByteArray bearbeitet(const QByteArray& vorher)
{
    QByteArray bild = vorher;
    // Going from 6 to 5 changes this byte alone; the floats from 96 on are not cleared.
    bild[80] = 5;
    single(bild, 112, 1.75f);
    single(bild, 152 + 4 * 2, 123.5f);
    single(bild, 148, 7500.0f);
    single(bild, 64, 980.0f);
    single(bild, 300, -0.5f);
    return bild;
}

QByteArray unveraendert(const QByteArray& vorher)
{
    return vorher;
}

} // namespace

QList<Vertragsfall> vertragSim()
{
    return {
        {u"sim bearbeitet"_s, u"wagen.sim"_s, datei, bearbeiten, bearbeitet},
        {u"sim unveraendert"_s, u"wagen.sim"_s, datei, nullptr, unveraendert},
    };
}

namespace {
const Register<Vertragsfall>::Anmeldung anmeldung(vertragSim());

// The focus catcher is not among the 21.
const Register<Beschriftungsfall>::Anmeldung beschriftung(QList<Beschriftungsfall>{
    {QStringLiteral("driving"),
     QStringLiteral("sim"),
     {},
     21,
     QStringLiteral("Text1"),
     QStringLiteral("Mass in kg"),
     QStringLiteral("Mass of the car in kilograms")},
    {QStringLiteral("driving: curve"),
     QStringLiteral("sim"),
     {},
     21,
     QStringLiteral("ScrollBeschl"),
     QStringLiteral("Points of the acceleration curve"),
     QStringLiteral("Moves the four acceleration boxes along the curve")},
});
} // namespace
