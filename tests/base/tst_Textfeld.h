/*
 * Declares the Qt Test slots for Textfeld; each _data slot feeds its namesake.
 */
#pragma once

#include <QObject>

class TestTextfeld : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void schreiben_data();
    void schreiben();
    void ausserhalbDesBildes();
    void speicherbar_data();
    void speicherbar();
    void codepage();
};
