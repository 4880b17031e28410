/*
 * Declares the checks Qt Test runs on one window; it finds them through the meta-object, so a
 * check has to be a private slot to run at all.
 */
#pragma once

#include <QObject>

// The window as a user drives it: opened through the frame from a file on disk.
class TestSIMs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // A slot ending in _data is no test itself: it fills the rows for the slot named before the
    // suffix, which then runs once per row.
    void gaengeNachAnzahl_data();
    void gaengeNachAnzahl();
    void blaettern_data();
    void blaettern();
    void eingabeSpeichertVierWerte();
    void buchstabeBehaeltLetzteZahl();
    void unveraendertBitgenau();
    void kurveNurBearbeitetePunkte();
    void eingabeSingle_data();
    void eingabeSingle();
    void felderSchreiben();
    void gespeichertGezeigt_data();
    void gespeichertGezeigt();
    void gangzahlDieDerLeserAblehnt_data();
    void gangzahlDieDerLeserAblehnt();
    void werteUeberDenRand();
    void graphInJedemSchema();
    void ziehenWirktBeimLoslassen_data();
    void ziehenWirktBeimLoslassen();
    void tabfolgeUndFokus();
    void fokusKommtInSicht();
    void kurveMitBildTasten();
    void graphY_data();
    void graphY();
    void scrollGanzNachGroesse();
    void neuFuellen();
    void abgelehnteDatei();
};
