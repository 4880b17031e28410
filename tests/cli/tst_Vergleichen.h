#pragma once

#include <QObject>

// `--diff FILE1 FILE2`, `--schema KIND` and the summary of `--backups FILE`, run as a user runs
// them: the built program on copies of the samples, changed in the test.
class TestVergleichen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vergleichen_data();
    void vergleichen();
    void innerhalbEinesFeldes_data();
    void innerhalbEinesFeldes();
    void alsJson();
    void negativeNull();
    void singlesKurz();
    void sicherungenMitZusammenfassung();
    void schemaPasst_data();
    void schemaPasst();
};
