/*
 * Declares the Qt Test class for the main window. Qt Test runs the private slots as tests in the
 * order declared, except for init, which it calls before each test row, and the slots ending in
 * _data, which fill the table of rows for the test of the same name.
 */
#pragma once

#include <QObject>

class TestHauptform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void ladeschritt();
    void endung_data();
    void endung();
    void oeffnenPerDialog();
    void festeArtenZuerst();
    void artNachEndung_data();
    void artNachEndung();
    void leereDatei();
    void kuerzereNachLaengerer();
    void schliessfrageBeimOeffnen_data();
    void schliessfrageBeimOeffnen();
    void schliessfrageBeimBeenden_data();
    void schliessfrageBeimBeenden();
    void hauptfensterSchliessen();
    void ohneFensterWirdNichtsGeschrieben();
    void speichernVorDemOeffnen();
    void fehlschlagenderSpeichervorgang();
    void gehalteneDatei_data();
    void gehalteneDatei();
    void jaMitFehlschlagBehaeltFenster();
    void verweigerterSchreiber();
    void zuGrosseDatei();
    void unlesbareDatei_data();
    void unlesbareDatei();
    void einstellungen();
    void befehlszeile();
    void meldungstexte();
    void auszugUnbekannt();
    void fuenfteArtAuszug();
    void fuenfteArtAnwenden_data();
    void fuenfteArtAnwenden();
};
