#pragma once

#include <QObject>

class TestSaveGames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void oeffnen();
    void nameOhneBildziffer();
    void klickAufBildSetztKnopf();
    void speichernBenenntUm();
    void bildUeber8();
    void nameBleibtImOrdner_data();
    void nameBleibtImOrdner();
    void fremdeDateiBleibt();
    void ohneMarkeWirdNichtsGeschrieben();
    void kaputtesProfilOhneFenster();
    void schliessfrageSpeichertNichtZuerst();
    void auszug();
};
