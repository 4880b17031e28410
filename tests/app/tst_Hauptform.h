#pragma once

#include <QObject>

class TestHauptform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void ladeschritt();
};
