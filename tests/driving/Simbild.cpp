/*
 * Builds a driving-properties file in memory and reads or writes single values in it by byte
 * offset.
 */
#include "Simbild.h"

#include "base/Bytefeld.h"

namespace Simbild {

QByteArray datei()
{
    QByteArray bild(320, 0);
    // Laid down first, since the fields below overwrite parts of it. Neighbouring bytes differ by
    // 7, so a byte changed or shifted by mistake shows in a comparison.
    for (int i = 0; i < bild.size(); ++i)
        bild[i] = char(i * 7 + 3);
    bild[50] = 0;
    bild[80] = 4;
    for (int n = 0; n < 8; ++n)
        single(bild, 96 + 4 * n, 0.5f + n);
    single(bild, 148, 7200.0f);
    for (int i = 0; i < 22; ++i)
        single(bild, 152 + 4 * i, 100.0f + 50.0f * i);
    single(bild, 64, 1250.0f);
    single(bild, 284, 0.75f);
    single(bild, 292, 18.5f);
    single(bild, 296, 0.125f);
    single(bild, 300, 0.25f);
    return bild;
}

void single(QByteArray& bild, int offset, float wert)
{
    Bytefeld::singleInBytes(wert, bild.data() + offset);
}

void muster(QByteArray& bild, int offset, std::uint32_t bits)
{
    Bytefeld::inBytes<quint32>(bits, bild.data() + offset);
}

std::uint32_t musterAn(const QByteArray& bild, int offset)
{
    return Bytefeld::ausBytes<quint32>(bild.constData() + offset);
}

} // namespace Simbild
