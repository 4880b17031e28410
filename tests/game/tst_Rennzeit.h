/*
 * Tests for stored race times and for the track list's names, offsets and positions.
 */
#pragma once

#include <QObject>

class TestRennzeit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void schreiben_data();
    void schreiben();
    void jederZaehler_data();
    void jederZaehler();
    void streckenliste();
};
