/*
 * Declares a Qt Test class: each function ending in _data supplies the rows for its namesake, and
 * init and cleanup run around every row.
 */
#pragma once

#include <QObject>

class TestVerlauf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void schrittHinUndZurueck_data();
    void schrittHinUndZurueck();
    void tippenIstEinSchritt();
    void kontextmenueDesKastens();
    void menueMitDerTastatur();
    void zuruecksetzen();
    void abgelehnterWert();
    void gespeichertUndAbgebrochen();
    void kastenKommtInSicht();
    void zeitBlaetternUndZurueck_data();
    void zeitBlaetternUndZurueck();
};
