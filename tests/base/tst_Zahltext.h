/*
 * Declares the Qt Test slots for Zahltext, with cleanup() restoring the locale between them.
 */
#pragma once

#include <QObject>

class TestZahltext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void ganzzahl_data();
    void ganzzahl();
    void single_data();
    void single();
    void text_data();
    void text();
    void deutscheZahlen();
};
