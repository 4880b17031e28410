#pragma once

#include <QObject>

// Save through the frame keeps a backup first, asks before replacing a file that another
// program changed, and Restore puts a backup back.
class TestSichereDateien : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sicherungVorDemSpeichern();
    void sicherungsfehlerVerhindertSpeichern_data();
    void sicherungsfehlerVerhindertSpeichern();
    void fremdeAenderung_data();
    void fremdeAenderung();
    void gleicheBytesFragenNicht();
    void fifoStattDatei();
    void abweichungNenntSicherung();
    void pfadDurchVerweis();
    void neinNachSpeichernFrageBehaeltFenster();
    void wiederherstellen();
    void wiederherstellenDesAeltesten();
    void wiederherstellenOhneIndex();
    void umbenennungLaesstFremdeDateiStehen_data();
    void umbenennungLaesstFremdeDateiStehen();
    void umbenennungBehaeltAlteDatei_data();
    void umbenennungBehaeltAlteDatei();
    void umbenennungEinerGehaltenenDatei();
};
