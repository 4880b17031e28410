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
    void text1UndFokus();
    void speichernZeigtGespeichertes();
    void abbrechenBehaeltGespeicherteSeite();
    void grossgeschriebeneEndung();
};
