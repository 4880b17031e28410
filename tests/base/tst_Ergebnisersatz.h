#pragma once

#include <QObject>

// The stand-in for std::expected, which only the fuzz build uses otherwise.
class TestErgebnisersatz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wert();
    void fehlschlag();
    void ohneWert();
    void gleich_data();
    void gleich();
};
