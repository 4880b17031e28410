#include "Eingabe.h"
#include "Register.h"
#include "Vertrag.h"
#include "base/Bytefeld.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void setzen(QByteArray& bild, qint64 offset, const QByteArray& bytes)
{
    bild.replace(offset, bytes.size(), bytes);
}

QByteArray zeit(quint32 zaehler, char viertes)
{
    QByteArray b(4, '\0');
    Bytefeld::inBytes<quint32>(zaehler, b.data());
    b[3] = viertes;
    return b;
}

// Every byte that no field names carries a pattern, so a stray write shows; the fields hold
// short texts with leftovers behind their zero, times with a stale fourth byte and a second
// table that differs from the first.
QByteArray replay()
{
    QByteArray bild(4800, '\0');
    for (qsizetype i = 0; i < bild.size(); ++i)
        bild[i] = char(i * 7 + 13);
    setzen(bild, 8, QByteArray("\3\0", 2));
    setzen(bild, 72, QByteArray("\1\x21\x22\x23", 4));
    setzen(bild, 92, QByteArray("alps\0", 5));
    for (int k = 1; k <= 8; ++k) {
        setzen(bild, 176 + 4 * (k - 1), zeit(6400 + 64 * k, char(0x30 + k)));
        setzen(bild, 240 + 32 * (k - 1), QByteArray("Fahrer") + char('0' + k) + '\0');
        setzen(bild, 496 + 32 * (k - 1), QByteArray("Wagen ") + char('0' + k) + '\0');
    }
    setzen(bild, 3616, QByteArray("Mika\0", 5));
    setzen(bild, 4568, QByteArray("Falcon\0", 7));
    return bild;
}

// A save without an edit writes nothing the file did not hold: the direction's stale bytes,
// the stale fourth bytes of the times and the second table that differs stay as they are.
QByteArray unveraendert(const QByteArray& vorher)
{
    return vorher;
}

using Eingabe::kind;

void tippen(QWidget* fenster, const char* name, const char* text)
{
    Eingabe::tippen(fenster, name, QString::fromLatin1(text));
}

void bearbeiten(QWidget* fenster)
{
    tippen(fenster, "tName", "Alexandra");
    tippen(fenster, "tAuto", "Vesper");
    tippen(fenster, "tRunden", "12");
    auto* liste = kind<QListWidget>(fenster, "List1");
    liste->scrollToItem(liste->item(13));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(13)).center());
    QTest::mouseClick(kind<QRadioButton>(fenster, "Option1"), Qt::LeftButton);
    tippen(fenster, "Text42", "70000");
    tippen(fenster, "Text43", "513");
    tippen(fenster, "Text2", "Kestrel"); // car of position 1
    tippen(fenster, "Text10", "Jo");     // holder of position 2
    tippen(fenster, "Text17", "30");     // seconds of position 4
    tippen(fenster, "Text36", "50");     // hundredths of position 8
}

QByteArray bearbeitet(const QByteArray& vorher)
{
    QByteArray erwartet = vorher;
    erwartet[8] = 12;
    setzen(erwartet, 72, QByteArray("\0\0\0\0", 4));
    setzen(erwartet, 92, QByteArray("canyon\0\0\0\0\0", 11));
    setzen(erwartet, 496, QByteArray("Kestrel\0", 8));
    setzen(erwartet, 272, QByteArray("Jo\0", 3));
    // position 4: 1:44.00 became 1:30.00; position 8: 1:48.00 became 1:48.50
    setzen(erwartet, 188, zeit(5760, 0));
    setzen(erwartet, 220, zeit(5760, 0));
    setzen(erwartet, 204, zeit(6944, 0));
    setzen(erwartet, 236, zeit(6944, 0));
    setzen(erwartet, 3518, QByteArray("\xFF\xFF", 2));
    setzen(erwartet, 3554, QByteArray("\x01\x02", 2));
    setzen(erwartet, 3616, QByteArray("Alexandr\0", 9));
    setzen(erwartet, 4568, QByteArray("Vesper\0", 7));
    return erwartet;
}

// Values the window cannot show as stored: a lap count above 255, a car name longer than it
// reads, a record car that fills its slot, a count beyond 59:59.99 and an odd direction; a
// driver and a record holder that fill what is read with no zero behind them, and a track
// the list lacks.
QByteArray eigenwillig()
{
    QByteArray bild = replay();
    setzen(bild, 8, QByteArray("\x2C\1", 2));
    bild[72] = 2;
    setzen(bild, 92, QByteArray("desert\0", 7));
    setzen(bild, 4568, QByteArray("Falcon GT Turbo Spezial\0", 24));
    setzen(bild, 560, QByteArray(32, 'R'));
    setzen(bild, 200, zeit(0xFFFFFF, 0x41));
    setzen(bild, 240, QByteArray("Speedste"));
    setzen(bild, 3616, QByteArray("Alexandr"));
    return bild;
}

} // namespace

QList<Vertragsfall> rplVertragsfaelle()
{
    return {
        {u"rpl bearbeitet"_s, u"lauf.rpl"_s, replay, bearbeiten, bearbeitet},
        {u"rpl ohne Aenderung"_s, u"lauf.rpl"_s, replay, nullptr, unveraendert},
        {u"rpl eigenwillige Werte ohne Aenderung"_s, u"LAUF.RPL"_s, eigenwillig, nullptr,
         unveraendert},
    };
}

namespace {
const Register<Vertragsfall>::Anmeldung anmeldung(rplVertragsfaelle());

const Register<Beschriftungsfall>::Anmeldung beschriftung(QList<Beschriftungsfall>{
    {QStringLiteral("replay"),
     QStringLiteral("rpl"),
     {},
     50,
     QStringLiteral("Text7"),
     QStringLiteral("Track record 2: seconds"),
     QStringLiteral("Seconds of the record time, 0 to 59")},
    {QStringLiteral("replay: track list"),
     QStringLiteral("rpl"),
     {},
     50,
     QStringLiteral("List1"),
     QStringLiteral("Track"),
     QStringLiteral("Track the replay was driven on")},
    {QStringLiteral("replay: direction"),
     QStringLiteral("rpl"),
     {},
     50,
     QStringLiteral("Option2"),
     QStringLiteral("Rewind"),
     QStringLiteral("Direction the track was driven in: forward or rewind")},
});
} // namespace
