/*
 * Declares TestRekordlayout's slots; each _data slot supplies the rows for its namesake.
 */
#pragma once

#include <QObject>

class TestRekordlayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offsets();
    void text_data();
    void text();
    void zeit_data();
    void zeit();
    void auszug();
    void auszugVergleich_data();
    void auszugVergleich();
};
