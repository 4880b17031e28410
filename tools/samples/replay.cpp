/*
 * Writes replay.rpl, a sample replay of 6144 bytes. The writer clears the shared buffer
 * Daten::Puffer, lets the Replaylayout functions enter the texts and choices, and then saves the
 * buffer in one piece. Its registration at static initialisation hands it to the samples program,
 * which calls it with the target folder.
 */
#include "Beispiele.h"
#include "Register.h"

#include "base/Daten.h"
#include "replay/Replaylayout.h"

#include <QFile>

namespace RL = Replaylayout;

namespace {
void beispielReplay(const QString& ordner)
{
    // A replay's information block with invented values; the replay data behind it stays zero.
    constexpr qint64 Laenge = 6144;
    // The buffer is shared with other writers, so what an earlier one left must not reach this
    // file.
    std::fill(Daten::Puffer, Daten::Puffer + Laenge, 0);
    Daten::Dateilaenge = Laenge - 1;

    RL::fahrerSchreiben(QStringLiteral("Mika"));
    RL::autonameSchreiben(QStringLiteral("Falcon GT Turbo"));
    RL::rundenSchreiben(QStringLiteral("3"));
    RL::streckeSchreiben(1);
    RL::richtungSchreiben(false);
    const QString tuning[] = {QStringLiteral("12000"), QStringLiteral("11500"),
                              QStringLiteral("30000"), QStringLiteral("29000")};
    for (int i = 0; i < 4; ++i)
        RL::tuningSchreiben(i, tuning[i]);

    const char* halter[] = {"Mika", "Jo", "Renate", "Tomasz", "Ilse", "Bernd", "Lou", "Kai"};
    const char* autos[] = {"Falcon GT Turbo", "Vesper 2000", "Roadrunner S", "Falcon GT",
                           "Marlin Spyder",   "Vesper 1600", "Kestrel RS",   "Tempo Coupe"};
    RL::Zeiteingaben zeiten;
    // Both name arrays hold eight entries read at k - 1, so Positionen may not exceed 8.
    for (int k = 1; k <= RL::Positionen; ++k) {
        RL::halterSchreiben(k, QString::fromLatin1(halter[k - 1]));
        RL::rekordautoSchreiben(k, QString::fromLatin1(autos[k - 1]));
        // Position 1 gets 2, 15 and 25, position 3 gets 2, 21 and 75; at position 4 the last part
        // falls back to 0.
        const int sekunden = 12 + 3 * k;
        zeiten[k - 1] = Zeittexte{QStringLiteral("2"), QString::number(sekunden),
                                  QString::number(25 * (k % 4))};
    }
    RL::zeitenSchreiben(zeiten);

    QFile datei(ordner + QStringLiteral("/replay.rpl"));
    if (datei.open(QIODevice::WriteOnly))
        datei.write(reinterpret_cast<const char*>(Daten::Puffer), Laenge);
}

const Register<Beispiel>::Anmeldung anmeldung({beispielReplay});

} // namespace
