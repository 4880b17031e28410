#pragma once

#include <QObject>

// Every file of the fuzz corpus and every past finding, through the fuzz targets' checks.
class TestFuzzfunde : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lesen_data();
    void lesen();
    void rundlauf_data();
    void rundlauf();
    void vergleich_data();
    void vergleich();
    void aenderungen_data();
    void aenderungen();
    void sicherungsindex_data();
    void sicherungsindex();
};
