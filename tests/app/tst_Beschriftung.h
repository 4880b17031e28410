#pragma once

#include <QObject>

// What a screen reader and a tooltip say of each control of every window.
class TestBeschriftung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fenster_data();
    void fenster();
    void jedeArtHatFaelle();
    void nebenfenster_data();
    void nebenfenster();
    void jedesFeldHatWorte();
    void hilfeNenntJedesFeld();
};
