#pragma once

#include <QJsonObject>
#include <QString>

// What `--dump` prints for one file: its known fields, or the message that refuses it.
struct Auszug
{
    QJsonObject felder;
    QString fehler; // not empty: the file is refused with this message
};
