#pragma once

#include <QObject>

// `--apply CHANGES.json FILE`, run as a user runs it: the built program on copies of the
// samples and of small fixtures made from them.
class TestAnwenden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identitaet_data();
    void identitaet();
    void aendern_data();
    void aendern();
    void nurDasFeld_data();
    void nurDasFeld();
    void katalogGleicheNamen();
    void katalogJedeZeile_data();
    void katalogJedeZeile();
    void profilautos_data();
    void profilautos();
    void abgelehnt_data();
    void abgelehnt();
    void letzterOrdnerBleibt();
    void gehalten_data();
    void gehalten();
};
