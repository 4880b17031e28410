#pragma once

#include <QObject>

// The number conversions on the image, the test for a usable file and what --dump prints.
class TestSimDatei : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void single_data();
    void single();
    void ausserhalbDesBilds();
    void brauchbar_data();
    void brauchbar();
    void auszug();
};
