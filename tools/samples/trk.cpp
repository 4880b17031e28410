/*
 * Fills the shared buffer Daten::Puffer with a table of records for each track and saves it as
 * brevanto.trk. Drivers, cars and times are computed from track and row alone, so repeated runs
 * give the same bytes. Rekordlayout supplies the offsets and puts the texts and times in place.
 */
#include "Beispiele.h"
#include "Register.h"

#include "base/Daten.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"

#include <QFile>

#include <cstring>

namespace {

// Room for all fifteen blocks, as the game's own files have them.
constexpr qint64 Laenge = 8 + 15 * 1192;

const char* const Fahrer[] = {"Mara Vell",    "Jonte Rask", "Ilse Kamber", "Pim Odell",
                              "Sabine Torre", "Olek Brand", "Nuria Fenn",  "Tove Lind"};
// The \xe9 is a single Latin-1 byte, so these texts must go through fromLatin1 and not be read as
// UTF-8.
const char* const Autos[] = {"Vireo 2.4 GT", "Caldera RS",  "Mistral V8",  "Tarsus Coup\xe9",
                             "Orla Spyder",  "Kestrel 16V", "Sable Turbo", "Fenwick Sport"};

void beispielTrk(const QString& ordner)
{
    // Another writer, such as the replay's, may have used this buffer before.
    std::memset(Daten::Puffer, 0, Laenge);
    for (int strecke = 1; strecke <= Rekordlayout::Strecken; ++strecke) {
        const int grundzeit = 6000 + 700 * strecke + 13 * strecke * strecke; // hundredths
        for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile) {
            Rekordlayout::textSpeichern(QString::fromLatin1(Fahrer[(strecke + zeile) % 8]),
                                        Rekordlayout::namenOffset(strecke, zeile));
            Rekordlayout::textSpeichern(QString::fromLatin1(Autos[(strecke * 3 + zeile) % 8]),
                                        Rekordlayout::autoOffset(strecke, zeile));
            // Grows with the row, so each table runs from fastest to slowest. Track 1, row 1: 6713
            // + 41 + 7 = 6761 hundredths, split into 1, 7 and 61.
            const int t = grundzeit + 41 * zeile * zeile + 7 * zeile;
            Rekordlayout::zeitSpeichern(Zeittexte{QString::number(t / 6000),
                                                  QString::number(t % 6000 / 100),
                                                  QString::number(t % 100)},
                                        Rekordlayout::zeitOffset(strecke, zeile));
        }
    }
    QFile datei(ordner + QStringLiteral("/brevanto.trk"));
    if (datei.open(QIODevice::WriteOnly))
        datei.write(reinterpret_cast<const char*>(Daten::Puffer), Laenge);
}

const Register<Beispiel>::Anmeldung anmeldung({beispielTrk});

} // namespace
