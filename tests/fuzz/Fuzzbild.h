#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Puts a fuzzer's input into the image as an open would, with a known tail behind its end.
namespace Fuzzbild {

// How far past the file's end the tail is filled. The readers at fixed places reach at most
// byte 17727 (records), whatever the file's length; a reader that walks the file touches the
// first byte past its end first. Beyond the tail the image is kept zero, so every run of an
// input sees the same image whatever ran before.
constexpr qint64 Rand = 64 * 1024;

// Copies `datei` to the start of the image, sets Dateilaenge, fills the tail with `fuellung`.
// False, with nothing changed, when the file does not fit the image.
bool laden(QByteArrayView datei, unsigned char fuellung);
// The bytes 0 to Dateilaenge of the image: what a save would write.
QByteArray auslesen();

} // namespace Fuzzbild
