/*
 * Declares the single Qt Test slot for messages without a user.
 */
#pragma once

#include <QObject>

class TestMeldung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ohneBenutzer();
};
