#pragma once

#include <QByteArray>
#include <QtGlobal>

// The built-in catalogue: the game's cars as records back to back in the program's resource
// "Autos", and the table that says where each one lies and what it is called.
namespace Katalog {

struct Zeile
{
    const char* langerName; // UTF-8
    const char* texturen;
    const char* fahreigenschaften;
    qint32 start; // first and last byte of the record in the block
    qint32 ende;
};

constexpr int Zeilenzahl = 84;
constexpr qint64 Blockgroesse = 176360;

// Made by brevanto-catalogue together with the block; row i covers the i-th record.
extern const Zeile Tabelle[Zeilenzahl];

// The whole block, unpacked from the resource once.
const QByteArray& block();
// Bytes start to ende of the block, which lives as long as the program; empty when they do not
// lie inside it.
QByteArrayView satz(qint32 start, qint32 ende);

} // namespace Katalog
