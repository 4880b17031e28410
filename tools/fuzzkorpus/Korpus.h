#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small files made by our own code for the fuzz targets: seeds that reach the corners of each
// kind, and the inputs of past findings.
namespace Korpus {

struct Datei
{
    QString pfad; // relative to tests/fuzz, as corpus/KIND/NAME or findings/KIND/NAME
    QByteArray inhalt;
};

QList<Datei> saatgut();
QList<Datei> funde();

// Bytes that are not zero and differ from place to place.
QByteArray muster(qsizetype laenge, unsigned saat);
// The information block of a replay with every field set, the rest zero.
QByteArray replay();

} // namespace Korpus
