/*
 * Declares a Qt Test class: the test runner calls its private slots in the declared order, first
 * running a slot ending in _data to fill the rows for its namesake.
 */
#pragma once

#include <QObject>

class TestBefehlszeile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void hilfe();
    void hilfeNenntOrte();
    void ohneAnzeige_data();
    void ohneAnzeige();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void sicherungenOhneIndex();
    void ausgabeVoll_data();
    void ausgabeVoll();
    void ohneSitzung_data();
    void ohneSitzung();
    void gleichInJederSprache_data();
    void gleichInJederSprache();
    void worteInDerSprache_data();
    void worteInDerSprache();
};
