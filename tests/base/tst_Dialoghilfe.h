/*
 * Declares the Qt Test slots for Dialoghilfe; a _data slot fills the table its namesake runs
 * through.
 */
#pragma once

#include <QObject>

class TestDialoghilfe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void frageBeantwortet_data();
    void frageBeantwortet();
    void hinweisBeantwortet();
    void unbeantwortet_data();
    void unbeantwortet();
    void echteFrage_data();
    void echteFrage();
    void unbeantwortetesFenster();
};
