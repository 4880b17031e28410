/*
 * Declares two data-driven tests and the init run before each row.
 */
#pragma once

#include <QObject>

class TestStdDialoge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void beantwortet_data();
    void beantwortet();
    void unbeantwortet_data();
    void unbeantwortet();
};
