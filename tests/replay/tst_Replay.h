/*
 * Declares a Qt Test class whose private slots the test runner calls one by one; a slot ending in
 * _data supplies the rows for the slot it is named after.
 */
#pragma once

#include <QObject>

class TestReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /* Qt Test runs init before and cleanup after each test function, once per data row. */
    void init();
    void cleanup();

    void strecke_data();
    void strecke();
    void streckeAbgewaehlt();
    void richtung_data();
    void richtung();
    void runden_data();
    void runden();
    void tuning_data();
    void tuning();
    void schnitte_data();
    void schnitte();
    void gespeichertBleibtUnberuehrt_data();
    void gespeichertBleibtUnberuehrt();
    void zeitenInBeidenTabellen();
    void erneutFuellenVergisstDasVorige();
    void kurzeDateiAbgelehnt_data();
    void kurzeDateiAbgelehnt();
    void kurzeDateiOeffnetKeinFenster();
    void auszug();
    void neinLaesstDateiUnberuehrt();
};
