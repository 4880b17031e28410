#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"

#include <QtGlobal>

#include <optional>

// Singles in the image: four bytes, little-endian, the bit pattern taken and stored unchanged
// (not-a-number payloads and denormals too).

// The single at offset..offset+3 of the image (Puffer unless told); none, with a failure
// recorded, when those bytes leave the image.
std::optional<float> BytesZuSingle(qint32 offset, const Daten::Bild& bild = Daten::Bild::puffer());

// Stores the value's four bytes at offset..offset+3. Fails, with a failure recorded and the
// image untouched, when those bytes leave the image.
Ergebnis<> SingleZuBytes(float wert, qint32 offset);
