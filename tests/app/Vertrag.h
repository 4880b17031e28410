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
