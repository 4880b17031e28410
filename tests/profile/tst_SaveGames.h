/*
 * Declares a Qt Test class whose private slots are found through the meta-object: each runs as a
 * test, except init, cleanup and the ones ending in _data.
 */
#pragma once

#include <QObject>

class TestSaveGames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oeffnen();
    void nameOhneBildziffer();
    void klickAufBildSetztKnopf();
    void speichernBenenntUm();
    void bildUeber8();
    /* Supplies the rows for the test below; Qt pairs the two by name alone, so rename both
       together. */
    void nameBleibtImOrdner_data();
    void nameBleibtImOrdner();
    void nameOhneBleibendeZeichen_data();
    void nameOhneBleibendeZeichen();
    void unberuehrteFelderBleiben();
    void fremdeDateiBleibt();
    void fehlgeschlagenesSpeichernBeanspruchtNichts();
    void eigeneDateienSindKeineKollision();
    void entfernterNameGehoertNichtMehrDazu_data();
    void entfernterNameGehoertNichtMehrDazu();
    void ohneMarkeWirdNichtsGeschrieben();
    void ohneMarkeMeldetFehlschlag_data();
    void ohneMarkeMeldetFehlschlag();
    void kaputtesProfilOhneFenster_data();
    void kaputtesProfilOhneFenster();
    void schliessfrageSpeichertNichtZuerst();
    void auszug();
    void erneutFuellen();
    void geaendertFolgtDemBenutzer_data();
    void geaendertFolgtDemBenutzer();
};
