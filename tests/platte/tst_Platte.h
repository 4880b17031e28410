#pragma once

#include <QObject>

// The game writing the open file from a second process: the notice, Reload, Merge, Ignore, the
// backups of both versions and the automatic reload.
class TestPlatte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void abgleichPlanen_data();
    void abgleichPlanen();
    void hinweisUndNeuLaden_data();
    void hinweisUndNeuLaden();
    void neuLadenFragtBeiEdits_data();
    void neuLadenFragtBeiEdits();
    void zusammenfuehren_data();
    void zusammenfuehren();
    void konfliktBehaeltMeins_data();
    void konfliktBehaeltMeins();
    void ignorierenDannSpeichernFragt_data();
    void ignorierenDannSpeichernFragt();
    void automatischNieUeberEdits_data();
    void automatischNieUeberEdits();
    void eigenesSpeichernZaehltNicht_data();
    void eigenesSpeichernZaehltNicht();
    void entferntWirdGesagt();
    void ungesichertWirdGesagt();
    void alterProfilname();
};
