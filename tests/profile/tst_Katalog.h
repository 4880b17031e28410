/*
 * Qt Test slots that check the car table against its records and fixed values.
 */
#pragma once

#include <QObject>

class TestKatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockEntsprichtTabelle();
    void festeZeilen_data();
    void festeZeilen();
    void fahreigenschaftenInReihenfolge();
    void paareUnterscheidenSichNurInTexturen();
    void zeilen52und54();
};
