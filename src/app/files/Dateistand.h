#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A file as the editor last read or wrote it, to tell later whether another program has
// changed, replaced or removed it since.
struct Dateistand
{
    QString pfad;
    bool existiert = false;
    // False when the file exists but could not be read: then nothing is known of its bytes.
    bool gelesen = false;
    qint64 groesse = 0;
    QByteArray hash; // SHA-256 of the bytes

    static Dateistand lesen(const QString& pfad);
    // What was just written to `pfad`.
    static Dateistand ausBytes(const QString& pfad, QByteArrayView bytes);

    // Whether both describe the same content: the bytes decide, the modification time does
    // not, since a program that writes the same bytes again has taken nothing away.
    bool gleich(const Dateistand& andere) const;
    // Whether the file on disk is still this one.
    bool aufPlatte() const { return gleich(lesen(pfad)); }
};
