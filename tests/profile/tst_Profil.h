/*
 * Declares the profile tests as private slots, which Qt Test finds through the meta-object and
 * runs in the order they are declared.
 */
#pragma once

#include <QObject>

class TestProfil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /* Qt Test calls a _data slot first to fill the table, then runs the slot of the same name once
       per row, so both must be renamed together. */
    void fortschritt_data();
    void fortschritt();
    void missionenSchreiben_data();
    void missionenSchreiben();
    void abschlusstabelle();

    void ohneAutosFolgtGeldDerAnzahl();
    void abgewaehlteAutosFallenWeg();
    void laengererNameVerschiebtRest();
    void zweiSpeicherungenGleich();
    void ungeaenderteFelderBleiben();

    void markeDirektNachMissionen();
    void volleAutotabelle();
    void fehlerhaftesProfil_data();
    void fehlerhaftesProfil();
    void alteMarkeWirdNichtGefunden();

    void nameAusDateiname_data();
    void nameAusDateiname();
    void nameBereinigen_data();
    void nameBereinigen();
    void geld_data();
    void geld();
};
