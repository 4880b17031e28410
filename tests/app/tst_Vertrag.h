/*
 * Declares two data-driven tests, run once for each row their _data slots add.
 */
#pragma once

#include <QObject>

class TestVertrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void bytesAusserhalbBleiben_data();
    void bytesAusserhalbBleiben();
    void jedesFeldHatSeinSteuerelement_data();
    void jedesFeldHatSeinSteuerelement();
};
