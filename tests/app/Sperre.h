#pragma once

#include <QString>

// Closes a file or a folder to changes for root too (chattr +i), and opens it again however the
// test ends. `gesperrt` is false where the file system or the rights do not allow it.
struct Sperre
{
    QString pfad;
    bool gesperrt = false;

    explicit Sperre(const QString& ziel);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
};
