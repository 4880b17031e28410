#include "Register.h"
#include "Vertrag.h"

#include "Eingabe.h"
#include "records/Rekord.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

using namespace Rekordlayout;

namespace {

// Fifteen blocks of noise without a zero byte: names and cars fill their whole fields. Odd
// positions hold counts within 59:59.99, most of them off the 1/100 s grid and all with a
// fourth byte that is not 0; even ones counts beyond 59:59.99.
QByteArray trkDatei()
{
    QByteArray bytes(8 + 15 * 1192, '\0');
    QRandomGenerator zufall(12345);
    for (char& b : bytes)
        b = char(1 + zufall.bounded(255));
    for (int strecke = 1; strecke <= Strecken; ++strecke)
        for (int zeile = 1; zeile <= Zeilen; zeile += 2)
            bytes[zeitOffset(strecke, zeile) + 2] = char(zufall.bounded(3));
    return bytes;
}

using Eingabe::tippen;

void trkBearbeiten(QWidget* fenster)
{
    auto* rekord = qobject_cast<Rekord*>(fenster);
    tippen(rekord->namenBox(1), QStringLiteral("Neu"));
    tippen(rekord->autoBox(2), QString(30, QLatin1Char('c')));
    const auto zeit = rekord->zeitBoxen(3);
    tippen(zeit[0], QStringLiteral("1"));
    tippen(zeit[1], QStringLiteral("23"));
    tippen(zeit[2], QStringLiteral("45"));
    rekord->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(2);
    tippen(rekord->namenBox(8), QString());
}

QByteArray trkBearbeitet(const QByteArray& vorher)
{
    // Only the edited fields change: the times left alone on both pages keep their four bytes.
    QByteArray bytes = vorher;
    bytes.replace(namenOffset(1, 1), 4, QByteArray("Neu\0", 4));
    bytes.replace(autoOffset(1, 2), 20, QByteArray(QByteArray(19, 'c') + QByteArray(1, '\0')));
    bytes.replace(zeitOffset(1, 3), 4, QByteArray("\xDD\x14\x00\x00", 4));
    bytes[namenOffset(2, 8)] = '\0';
    return bytes;
}

QByteArray trkUnbearbeitet(const QByteArray& vorher)
{
    return vorher;
}

} // namespace

QList<Vertragsfall> vertragsfaelleTrk()
{
    return {
        {QStringLiteral("trk bearbeitet"), QStringLiteral("brevanto.trk"), trkDatei, trkBearbeiten,
         trkBearbeitet},
        {QStringLiteral("trk unbearbeitet"), QStringLiteral("brevanto.trk"), trkDatei, nullptr,
         trkUnbearbeitet},
    };
}

namespace {
const Register<Vertragsfall>::Anmeldung anmeldung(vertragsfaelleTrk());

const Register<Beschriftungsfall>::Anmeldung beschriftung(QList<Beschriftungsfall>{
    {QStringLiteral("records"),
     QStringLiteral("trk"),
     {},
     42,
     QStringLiteral("Text22"),
     QStringLiteral("Track record 2: seconds"),
     QStringLiteral("Seconds of the record time, 0 to 59")},
    {QStringLiteral("records: the track"),
     QStringLiteral("trk"),
     {},
     42,
     QStringLiteral("Text1"),
     QStringLiteral("Track"),
     QStringLiteral("Name of the track whose records are shown")},
});
} // namespace
