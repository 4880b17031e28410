#pragma once

#include <QObject>

// What Save or a restore would change, seen before it writes: the close question's details,
// File > Show Changes... and the restore dialog, on real kinds' windows edited as a user edits
// them.
class TestAenderungsanzeige : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void schliessfrageNenntAenderungen_data();
    void schliessfrageNenntAenderungen();
    void anzeigenOhneSpeichern();
    void wiederherstellenZeigtAenderungen();
};
