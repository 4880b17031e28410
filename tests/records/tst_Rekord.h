/*
 * Declares the slots that Qt Test runs for the record editor, with init before and cleanup after
 * each test or data row; a _data slot feeds the test of the same name without that ending.
 */
#pragma once

#include <QObject>

class TestRekord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void oeffnen();
    void blaetternUmDieEcke();
    void vierzehnSchritte();
    void blaetternMitDerMaus_data();
    void blaetternMitDerMaus();
    void blaetternMitTasten();
    void text1UndFokus();
    void text1OhneCaret();
    void speichernZeigtGespeichertes();
    void textGekuerzt_data();
    void textGekuerzt();
    void getipptStattVerglichen_data();
    void getipptStattVerglichen();
    void erneutFuellen();
    void zuKurz_data();
    void zuKurz();
    void abbrechenBehaeltGespeicherteSeite();
    void grossgeschriebeneEndung();
};
