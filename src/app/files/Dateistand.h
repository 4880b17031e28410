#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A file as this window last read or wrote it, to tell later whether another program has
// changed, replaced or removed it since. The window holds those bytes anyway, so a copy of them
// decides, byte by byte: no digest to compute on every open and save.
struct Dateistand
{
    QString pfad;
    QByteArray bytes;

    // What was just read from or written to `pfad`.
    static Dateistand ausBytes(const QString& pfad, QByteArrayView bytes);

    // Whether the disk still holds these bytes at `pfad`: the bytes decide, the modification
    // time does not, since a program that writes the same bytes again has taken nothing away.
    // A file that cannot be read may be anything: it is not taken for the known one.
    bool aufPlatte() const;
};
