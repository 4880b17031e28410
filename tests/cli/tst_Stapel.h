#pragma once

#include <QObject>

// Many files in one run, as the built program is run on folders: --dump and --apply of several
// files, --dry-run, changes from standard input, --diff of two folders, the count of files done
// on a terminal, and the wildcards that Windows leaves to the program.
class TestStapel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void auszug_data();
    void auszug();
    void anwenden_data();
    void anwenden();
    void ordner_data();
    void ordner();
    void fortschritt_data();
    void fortschritt();
    void platzhalter_data();
    void platzhalter();
};
