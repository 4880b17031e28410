/*
 * Checks that edits become undoable steps and that filling does not.
 */
#pragma once

#include <QObject>

class TestSteueradapter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beruehrtUndZurueck_data();
    void beruehrtUndZurueck();
    void fuellenIstKeinSchritt_data();
    void fuellenIstKeinSchritt();
};
