#pragma once

#include <QObject>

// The interface in German and back, at run time: every window's captions, Qt's own texts, the
// messages, and what the player typed left as it was.
class TestSprache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void systemsprache_data();
    void systemsprache();
    void editorfenster_data();
    void editorfenster();
    void rahmen_data();
    void rahmen();
    void zugriffstasten();
    void nebenfenster_data();
    void nebenfenster();
    void qtEigeneTexte_data();
    void qtEigeneTexte();
    void kontextmenue();
    void meldung();
    void vergleichszeilen_data();
    void vergleichszeilen();
    void getipptesBleibt();
    void wahlBleibtGespeichert();
    void jedesFeldUebersetzt();
};
