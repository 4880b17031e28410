/*
 * Declares a Qt Test class whose private slots the framework finds and calls by name. initTestCase
 * runs once before the tests, cleanupTestCase once after them. A slot ending in _data fills the
 * rows for the test it is named after, which then runs once for each row.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>

class TestSicherungen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    /* Called before each test function and again before each of its data rows. */
    void init();

    void kopieBehaeltAlteBytes();
    void kopieNichtLesbarerAlsDatei();
    void keineKopie_data();
    void keineKopie();
    void aufraeumen_data();
    void aufraeumen();
    void ohneKopieKeinErfolg_data();
    void ohneKopieKeinErfolg();
    void wiederherstellenIstUmkehrbar();
    void beschaedigterIndex_data();
    void beschaedigterIndex();
    void auflisten();
    void ohneEintragGefunden_data();
    void ohneEintragGefunden();
    void alterIndexWirdUebernommen();
    void gesamtgroesseBegrenzt();
    void seltsameNamen_data();
    void seltsameNamen();

    void ordnerMitFremdenZeichen();
    void langerPfad();
    void wiederherstellenAufGehalteneDatei();
    void dateistand_data();
    void dateistand();
    void dateistandAusBytes();

    void anOrtNurImGesperrtenOrdner();
    void identitaetBleibt_data();
    void identitaetBleibt();
    void schreibgeschuetztAuchFuerRoot();
    void anOrtSchreiben_data();
    void anOrtSchreiben();
    void zuruecklesen_data();
    void zuruecklesen();
    void abweichungNachDemSchreiben_data();
    void abweichungNachDemSchreiben();
    void nachtragBeimAnlegen_data();
    void nachtragBeimAnlegen();
    void fremdesOriginal_data();
    void fremdesOriginal();
    void sperrpfade_data();
    void sperrpfade();
    void langerName_data();
    void langerName();
    void ausschreibenMeldetKurzesSchreiben();

    void dialogWaehlt_data();
    void dialogWaehlt();
    void dialogZeigtGleicheSekundeGetrennt();

private:
    QByteArray m_altesHeim;
    /* Made when the test object is constructed and deleted with its contents in the destructor, so
       one directory lasts through all the tests. */
    QTemporaryDir m_heim;
};
