#pragma once

#include <QObject>

// The catalogue cars a profile window offers and the add and edit car dialogs.
class TestAutos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void katalogImProfil_data();
    void katalogImProfil();
    void volleTabelle_data();
    void volleTabelle();
    void textregeln_data();
    void textregeln();
    void neuesAutoWirdGespeichert();
    void neuesAutoBeiVollerTabelle();
    void bearbeitetesAutoErstAngekreuztInDatei();
    void bearbeitenOhneAenderung();
};
