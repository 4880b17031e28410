#pragma once

#include <QObject>

// The frame as a keyboard user meets it, and what it tells about the open file.
class TestBedienung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void zugriffstasten();
    void menueMitTasten();
    void standardtasten_data();
    void standardtasten();
    void aenderungsmarke();
    void zuletztGeoeffnet();
    void fensterlage_data();
    void fensterlage();
    void meldungUeberDemRahmen();
    void statuszeile();
    void ablehnungSagtWarum_data();
    void ablehnungSagtWarum();
    void lesbarInJedemSchema_data();
    void lesbarInJedemSchema();
    void tabfolgeWieGelesen_data();
    void tabfolgeWieGelesen();
};
