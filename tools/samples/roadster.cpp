/*
 * Builds a 512-byte image that is zero except for one byte and a set of floats at fixed offsets,
 * and writes it as roadster.sim through a writer registered for the samples program.
 */
#include "Beispiele.h"
#include "Register.h"

#include "base/Bytefeld.h"

#include <QByteArray>
#include <QFile>

#include <cmath>

namespace {

// The caller must keep offset + 4 within the image.
void single(QByteArray& bild, int offset, float wert)
{
    Bytefeld::singleInBytes(wert, bild.data() + offset);
}

void beispielRoadster(const QString& ordner)
{
    QByteArray bild(512, 0);
    bild[80] = 5;
    const float uebersetzungen[8] = {-3.4f, 0.0f, 3.25f, 2.15f, 1.52f, 1.16f, 0.92f, 0.0f};
    for (int n = 0; n < 8; ++n)
        single(bild, 96 + 4 * n, uebersetzungen[n]);
    // The curve's 22 floats follow directly at 152 to 239, from 220 at i = 0 to 1400 at i = 21.
    single(bild, 148, 7200.0f);
    // A curve that rises steeply at low engine speed and flattens towards the top.
    for (int i = 0; i < 22; ++i)
        single(bild, 152 + 4 * i,
               float(std::round(220.0 + 1180.0 * std::sin(M_PI / 2 * i / 21.0))));
    single(bild, 64, 1180.0f);
    single(bild, 284, 0.62f);
    single(bild, 292, 14.5f);
    single(bild, 296, 0.35f);
    single(bild, 300, 0.42f);

    QFile datei(ordner + QStringLiteral("/roadster.sim"));
    if (datei.open(QIODevice::WriteOnly)) datei.write(bild);
}

const Register<Beispiel>::Anmeldung anmeldung({beispielRoadster});

} // namespace
