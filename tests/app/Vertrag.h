#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

// The contract every kind keeps: open, change fields, save; the file on disk is exactly the
// one expected: every byte outside the changed fields as it was.
struct Vertragsfall
{
    QString name;
    QString dateiname;                                // the file's name, extension included
    QByteArray (*datei)();                            // the fixture
    void (*bearbeiten)(QWidget* fenster);             // edits the open window; none: save unchanged
    QByteArray (*erwartet)(const QByteArray& vorher); // the file the save must leave
};

// Every kind's cases. Each kind registers its own from a file of this folder
// (`Register<Vertragsfall>::Anmeldung`).
QList<Vertragsfall> vertragsfaelle();

// What a screen reader and a tooltip say of one control of a kind's window (or of a dialog it
// opens), opened on the file of the kind's first contract case. Each kind registers its rows
// beside its contract cases (`Register<Beschriftungsfall>::Anmeldung`), so a new window is
// checked for names and tooltips as soon as it has a case.
struct Beschriftungsfall
{
    QString name;   // the test row
    QString endung; // the kind
    QString knopf;  // the button of the window that opens a dialog; empty: the window itself
    int anzahl;     // the controls a screen reader finds
    QString box;
    QString beschriftung; // its accessible name
    QString worte;        // its tooltip
};

// Every kind's rows, in the order of their names.
QList<Beschriftungsfall> beschriftungsfaelle();
