/*
 * Checks the replay window and RplAuszug against byte images whose fields sit at fixed offsets. A
 * typical test builds an image with leer and setzen, opens it through oeffnen, drives the controls
 * with real key and mouse input, saves, and reads the result back with bytes. Window and helpers
 * share one global image, Daten::Puffer, so saving changes memory; the two tests that go through
 * Hauptform also compare the file on disk. Filler such as 'x', 0x77 or 0xEE around a field shows
 * which bytes a save leaves alone. Expected dialogs must be answered in advance through
 * Dialoghilfe.
 */
#include "tst_Replay.h"

#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Testumgebung.h"
#include "app/frame/Hauptform.h"
#include "base/Bytefeld.h"
#include "base/Daten.h"
#include "replay/Replay.h"
#include "replay/Rpl.h"

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Large enough for every field: the car name may be written up to 4568 + 32.
constexpr int Groesse = 4700;
// The shortest length accepted: the car name slot starts at 4568 and takes 32 bytes, so 4599 bytes
// are refused and 4600 are opened.
constexpr int Mindestlaenge = 4600;

// Zero bytes make each text field empty and each number 0 until setzen puts something there, so a
// test sets just the fields it is about.
QByteArray leer()
{
    return QByteArray(Groesse, '\0');
}

// Overwrites in place: as many bytes go out as come in, so the image keeps its length and later
// offsets stay valid, provided the bytes end inside the image.
void setzen(QByteArray& bild, qint64 offset, const QByteArray& bytes)
{
    bild.replace(offset, bytes.size(), bytes);
}

// Copies out of the shared image as it stands at the call, so it shows saved values only after
// speichern. The copy does not follow later changes to the image.
QByteArray bytes(qint64 offset, qsizetype anzahl)
{
    return QByteArray(reinterpret_cast<const char*>(Daten::Puffer + offset), anzahl);
}

// The terminator has to be a counted byte here, because setzen copies exactly size() bytes.
// Without it, a text laid over filler would run on into the filler.
QByteArray mitNull(const QByteArray& text)
{
    return text + '\0';
}

// A race time's four bytes with the given count and fourth byte.
QByteArray zeit(quint32 zaehler, char viertes)
{
    // The order matters: inBytes fills all four bytes and the fourth is then replaced, so only the
    // low 24 bits of the count survive. 0xFFFFFF is therefore the largest count this can build.
    QByteArray b(4, '\0');
    Bytefeld::inBytes<quint32>(zaehler, b.data());
    b[3] = viertes;
    return b;
}

// Loads the image first, since the window fills itself from it on opening. Gives nullptr when the
// window refuses the image as too short.
Replay* oeffnen(const QByteArray& bild)
{
    Testumgebung::bildLaden(bild);
    return Testumgebung::oeffnen<Replay>();
}

// Looks the window up afresh on each call, so the helpers below keep working after a test has
// deleted the window and opened another one.
Replay* fenster()
{
    return Testumgebung::offenesFenster<Replay>();
}

// Stores the window's values into the image. A failing QVERIFY leaves just this helper: the test
// is marked as failed, but its next lines still run.
void speichern()
{
    QVERIFY(fenster()->speichern().ok());
}

// Finds a control by its object name in the open window. Text boxes are the usual case, so other
// types have to be named at the call.
template <typename T = QLineEdit> T* control(const QString& name)
{
    return Eingabe::kind<T>(fenster(), name);
}

void tippen(const QString& box, const QString& text)
{
    Eingabe::tippen(control(box), text);
}

// Clicks a row the way a user does. The item is scrolled into view first, because visualItemRect
// is in viewport coordinates and a row outside the visible part could not be hit.
void klicken(QListWidget* liste, int zeile)
{
    QListWidgetItem* eintrag = liste->item(zeile);
    liste->scrollToItem(eintrag);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(eintrag).center());
}

// Asks for the selection and not for currentRow, as a list can have a current row with nothing
// selected. Gives -1 for no selection.
int gewaehlteZeile(QListWidget* liste)
{
    const auto gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
}

} // namespace

// Drops dialog answers and messages left by an earlier test and sets a file name for the tests
// that load an image without opening a file.
void TestReplay::init()
{
    Dialoghilfe::zuruecksetzen();
    Daten::Dateiname = QStringLiteral("lauf.rpl");
}

// Leaves no window behind that fenster() could find in the next test.
void TestReplay::cleanup()
{
    Testumgebung::alleSchliessen();
}

// Covers reading and writing of the track code. The match is case-sensitive: "Forest" selects row
// 1, "forest" selects nothing, and both survive a save as long as the user picks no row.
void TestReplay::strecke_data()
{
    QTest::addColumn<QByteArray>("kennung");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("gewaehlt");       // the row the user clicks; -1: none
    QTest::addColumn<QByteArray>("nachher"); // bytes 92 to 103; empty: as stored

    const QByteArray wieGespeichert;
    QTest::newRow("Forest") << QByteArray("Forest") << 1 << "Black Forest" << -1 << wieGespeichert;
    QTest::newRow("forest in Kleinbuchstaben bleibt")
        << QByteArray("forest") << -1 << "" << -1 << wieGespeichert;
    QTest::newRow("canyon") << QByteArray("canyon") << 13 << "Corsica" << -1 << wieGespeichert;
    QTest::newRow("skidpad") << QByteArray("skidpad") << 14 << "Skidpad" << -1 << wieGespeichert;
    QTest::newRow("industrial, zehn Zeichen")
        << QByteArray("industrial") << 7 << "Zone Industriell" << -1 << wieGespeichert;
    // A pick writes eleven bytes, the code padded with nulls, and leaves the twelfth: "canyon"
    // plus five nulls, then the old x. The length 12 is given because a plain C string would end
    // at the first null.
    QTest::newRow("unbekannt, Corsica gewaehlt")
        << QByteArray("desert") << -1 << "" << 13 << QByteArray("canyon\0\0\0\0\0x", 12);
    QTest::newRow("alps, Auvergne gewaehlt")
        << QByteArray("alps") << 3 << "Alps" << 5 << QByteArray("castle\0\0\0\0\0x", 12);
    QTest::newRow("erste Zeile gewaehlt") << QByteArray("monaco1") << 8 << "Monte Carlo Cours 1"
                                          << 0 << QByteArray("coastal\0\0\0\0x", 12);
    // The longest code here, ten characters, leaves room for just one null before the untouched
    // twelfth byte.
    QTest::newRow("industrial gewaehlt")
        << QByteArray("alps") << 3 << "Alps" << 7 << QByteArray("industrial\0x", 12);
}

// Opens an image with the given code, checks the selected row, picks another if the data row asks
// for it, and compares the twelve stored bytes.
void TestReplay::strecke()
{
    QFETCH(QByteArray, kennung);
    QFETCH(int, zeile);
    QFETCH(QString, name);
    QFETCH(int, gewaehlt);
    QFETCH(QByteArray, nachher);
    QByteArray bild = leer();
    // Filler goes in before the code, so the bytes behind its terminator are known and a save that
    // pads or clears them shows up.
    setzen(bild, 92, QByteArray(12, 'x'));
    setzen(bild, 92, mitNull(kennung));
    oeffnen(bild);

    auto* liste = control<QListWidget>(QStringLiteral("List1"));
    QCOMPARE(liste->count(), 15);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("C\u00F4te d\u00B4Azur"));
    QCOMPARE(gewaehlteZeile(liste), zeile);
    if (zeile >= 0) QCOMPARE(liste->item(zeile)->text(), name);

    // Tabbing through the list is no pick, even where it moves the list's current row.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(liste, &fokus);
    QVERIFY(!fenster()->geaendert());
    if (gewaehlt >= 0) {
        klicken(liste, gewaehlt);
        QCOMPARE(gewaehlteZeile(liste), gewaehlt);
        QVERIFY(fenster()->geaendert());
    }
    // With no pick, this save must give back the stored bytes, including a code the list does not
    // know and the filler behind it.
    speichern();
    QCOMPARE(bytes(92, 12), nachher.isEmpty() ? bild.mid(92, 12) : nachher);
}

// Ctrl+click takes the selection away, which is a pick of the user's: the rule for no
// selection then stores the first track.
void TestReplay::streckeAbgewaehlt()
{
    QByteArray bild = leer();
    setzen(bild, 92, QByteArray(12, 'x'));
    setzen(bild, 92, mitNull("alps"));
    oeffnen(bild);
    auto* liste = control<QListWidget>(QStringLiteral("List1"));
    QCOMPARE(gewaehlteZeile(liste), 3);
    // The plain click in klicken would keep row 3 selected; the Ctrl modifier is what toggles it
    // off.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      liste->visualItemRect(liste->item(3)).center());
    QCOMPARE(gewaehlteZeile(liste), -1);
    QVERIFY(fenster()->geaendert());
    speichern();
    QCOMPARE(bytes(92, 12), QByteArray("coastal\0\0\0\0x", 12));
}

// Only the first of the four bytes selects an option: 0 is Option1, 1 is Option2, and 2 checks
// neither. The sevens behind it tell an untouched field from a rewritten one.
void TestReplay::richtung_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<bool>("rueckwaerts");
    QTest::addColumn<QString>("klick"); // the option the user clicks; empty: none
    QTest::addColumn<QByteArray>("gespeichert");
    // Left alone, the direction keeps its four bytes, a value that is neither included.
    QTest::newRow("vorwaerts") << 0 << true << false << "" << QByteArray("\0\7\7\7", 4);
    QTest::newRow("rueckwaerts") << 1 << false << true << "" << QByteArray("\1\7\7\7", 4);
    QTest::newRow("weder noch") << 2 << false << false << "" << QByteArray("\2\7\7\7", 4);
    // A click stores the direction as a full four-byte value, so the three sevens become zeros.
    QTest::newRow("Rewind geklickt")
        << 0 << true << false << "Option2" << QByteArray("\1\0\0\0", 4);
    QTest::newRow("Forward geklickt")
        << 2 << false << false << "Option1" << QByteArray("\0\0\0\0", 4);
}

// Checks the options after opening and again after saving, when they must agree with the first
// stored byte.
void TestReplay::richtung()
{
    QFETCH(int, byte);
    QFETCH(bool, vorwaerts);
    QFETCH(bool, rueckwaerts);
    QFETCH(QString, klick);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, 72, QByteArray(1, char(byte)) + "\7\7\7");
    oeffnen(bild);
    QCOMPARE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked(), vorwaerts);
    QCOMPARE(control<QRadioButton>(QStringLiteral("Option2"))->isChecked(), rueckwaerts);

    if (!klick.isEmpty()) QTest::mouseClick(control<QRadioButton>(klick), Qt::LeftButton);
    speichern();
    QCOMPARE(bytes(72, 4), gespeichert);
    QCOMPARE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked(), gespeichert.at(0) == 0);
    QCOMPARE(control<QRadioButton>(QStringLiteral("Option2"))->isChecked(), gespeichert.at(0) == 1);
    // Holds after the save too: storing into the image does not reset geaendert, so a clicked
    // option still counts as a change.
    QCOMPARE(fenster()->geaendert(), !klick.isEmpty());
}

// The lap count is shown from two bytes but saved into one. An accepted entry goes into byte 8
// alone, and one that is out of range, empty or not a number becomes 1.
void TestReplay::runden_data()
{
    QTest::addColumn<QByteArray>("vorher"); // bytes 8 and 9
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<bool>("aendern");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray fuenf("\5\0", 2);
    // Low byte first: 0x2C is 44, plus 1 * 256 gives 300.
    const QByteArray dreihundert("\x2C\1", 2);
    QTest::newRow("300 gespeichert, unberuehrt") << dreihundert << "300" << false << ""
                                                 << "300" << dreihundert;
    // Byte 9 keeps its 1, so the two bytes together now read 2 + 256 = 258, although the box says
    // 2.
    QTest::newRow("300 gespeichert, geaendert, Byte 9 bleibt")
        << dreihundert << "300" << true << "2"
        << "2" << QByteArray("\2\1", 2);
    // The same digits typed again are input like any other: 300 does not fit into one byte and
    // becomes 1, whereas the untouched 300 above stays.
    QTest::newRow("300 gespeichert, neu getippt") << dreihundert << "300" << true << "300"
                                                  << "1" << QByteArray("\1\1", 2);
    QTest::newRow("300 getippt") << fuenf << "5" << true << "300"
                                 << "1" << QByteArray("\1\0", 2);
    QTest::newRow("leer") << fuenf << "5" << true << ""
                          << "1" << QByteArray("\1\0", 2);
    QTest::newRow("Buchstaben") << fuenf << "5" << true << "drei"
                                << "1" << QByteArray("\1\0", 2);
    QTest::newRow("minus eins") << fuenf << "5" << true << "-1"
                                << "1" << QByteArray("\1\0", 2);
    QTest::newRow("007") << fuenf << "5" << true << "007"
                         << "7" << QByteArray("\7\0", 2);
    QTest::newRow("255") << fuenf << "5" << true << "255"
                         << "255" << QByteArray("\xFF\0", 2);
    // A half goes to the even neighbour, so 2.5 gives 2; rounding halves up would give 3.
    QTest::newRow("2.5 zur geraden") << fuenf << "5" << true << "2.5"
                                     << "2" << QByteArray("\2\0", 2);
}

// Compares the box twice, after opening and after saving, since the save replaces an unusable
// entry in the box as well as in the image.
void TestReplay::runden()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QString, gezeigt);
    QFETCH(bool, aendern);
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, nachher);
    QByteArray bild = leer();
    setzen(bild, 8, vorher);
    oeffnen(bild);
    QCOMPARE(control(QStringLiteral("tRunden"))->text(), gezeigt);

    if (aendern) tippen(QStringLiteral("tRunden"), eingabe);
    speichern();
    QCOMPARE(control(QStringLiteral("tRunden"))->text(), box);
    QCOMPARE(bytes(8, 2), nachher);
}

// These fields are two bytes wide and limited to 0 through 65535. Unlike the laps, text that is no
// number gives 0 instead of 1.
void TestReplay::tuning_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::newRow("70000") << "70000"
                           << "65535" << QByteArray("\xFF\xFF", 2);
    QTest::newRow("Buchstaben") << "hart"
                                << "0" << QByteArray("\0\0", 2);
    // Box and image part here: the stored value is raised to 0 while the box keeps -5.
    QTest::newRow("-5") << "-5"
                        << "-5" << QByteArray("\0\0", 2);
    // 1234 is 0x04D2, stored low byte first; the blanks are gone from the box after saving.
    QTest::newRow("Blanks") << " 1234 "
                            << "1234" << QByteArray("\xD2\x04", 2);
    // 3.5 goes up to 4, its even neighbour. Only together with the 2.5 of the laps does this tell
    // rounding to even from rounding up.
    QTest::newRow("3.5 zur geraden") << "3.5"
                                     << "4" << QByteArray("\4\0", 2);
}

void TestReplay::tuning()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    // The 52 bytes reach from 3510 to 3561, covering the four values and the two bytes behind
    // each. 0x7777 is the 30583 expected in the box.
    setzen(bild, 3510, QByteArray(52, '\x77'));
    oeffnen(bild);
    QCOMPARE(control(QStringLiteral("Text41"))->text(), QStringLiteral("30583"));

    const QStringList boxen{QStringLiteral("Text41"), QStringLiteral("Text42"),
                            QStringLiteral("Text43"), QStringLiteral("Text44")};
    for (const QString& name : boxen)
        tippen(name, eingabe);
    speichern();
    // Same order as boxen: the loop pairs box and offset by index, so both lists have to change
    // together.
    const qint64 offsets[] = {3514, 3518, 3554, 3558};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control(boxen[i])->text(), box);
        QCOMPARE(bytes(offsets[i], 2), gespeichert);
        // The two bytes behind each value must keep their filler; a four-byte write would clear
        // them.
        QCOMPARE(bytes(offsets[i] + 2, 2), QByteArray("\x77\x77"));
    }
}

// Texts are cut to what their slot holds and end in a null: eight characters for names, 31 for
// cars. The box shows the cut text after saving.
void TestReplay::schnitte_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("gespeichert");

    const QString vierzig = QStringLiteral("Zehn Zeich").repeated(4);
    // Nine typed letters become eight plus a null. The tenth byte is still filler, so the save
    // stops at the terminator.
    QTest::newRow("Rekordhalter Speedster") << "Text1" << qint64(240) << "Speedster"
                                            << "Speedste" << QByteArray("Speedste\0x", 10);
    QTest::newRow("Rekordauto mit mehr als 31 Zeichen")
        << "Text19" << qint64(592) << vierzig << vierzig.left(31)
        << mitNull(vierzig.left(31).toLatin1());
    QTest::newRow("Autoname mit mehr als 31 Zeichen")
        << "tAuto" << qint64(4568) << vierzig << vierzig.left(31)
        << mitNull(vierzig.left(31).toLatin1());
    QTest::newRow("Fahrer mit 9 Zeichen") << "tName" << qint64(3616) << "Alexandra"
                                          << "Alexandr" << QByteArray("Alexandr\0x", 10);
    // One byte per character: the euro sign has a code, 0x80, while the last character has none
    // and turns into a question mark in both box and image.
    QTest::newRow("Zeichen ohne Code")
        << "tName" << qint64(3616) << QStringLiteral("Zo\u00EB\u20AC\u4E2D")
        << QStringLiteral("Zo\u00EB\u20AC?") << QByteArray("Zo\xEB\x80?\0x", 7);
    // Each of the nine characters is two UTF-16 units, 18 in all. The cut keeps eight units, and
    // each becomes its own question mark.
    QTest::newRow("Zeichen ausserhalb der Grundebene zaehlen einzeln")
        << "Text1" << qint64(240) << QString(QStringLiteral("\U0001F600")).repeated(9) << "????????"
        << QByteArray("????????\0x", 10);
    // An emptied box writes the terminator alone; the old text behind it is not wiped.
    QTest::newRow("Rekordhalter geleert") << "Text1" << qint64(240) << ""
                                          << "" << QByteArray("\0x", 2);
}

// Types into one field, saves, and compares box and bytes. The 32 bytes of filler show where the
// write ended.
void TestReplay::schnitte()
{
    QFETCH(QString, feld);
    QFETCH(qint64, offset);
    QFETCH(QString, eingabe);
    QFETCH(QString, box);
    QFETCH(QByteArray, gespeichert);
    QByteArray bild = leer();
    setzen(bild, offset, QByteArray(32, 'x'));
    oeffnen(bild);
    tippen(feld, eingabe);
    speichern();
    QCOMPARE(control(feld)->text(), box);
    QCOMPARE(bytes(offset, gespeichert.size()), gespeichert);
}

// Stored texts can be longer than what is shown or lack a terminator. These rows pin down that
// such bytes survive until the user types, and what typing then changes.
void TestReplay::gespeichertBleibtUnberuehrt_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QByteArray>("nachher");
    QTest::addColumn<QString>("wiedergeoeffnet");

    const QByteArray zwanzig("ABCDEFGHIJKLMNOPQRST\0", 21);
    // The window shows 15 characters of a stored car name but saves up to 31, so all 20 typed
    // letters are stored and reopening shows 15 of them again.
    QTest::newRow("Autoname mit 20 Zeichen")
        << "tAuto" << qint64(4568) << zwanzig << "ABCDEFGHIJKLMNO"
        << "abcdefghijklmnopqrst" << QByteArray("abcdefghijklmnopqrst\0", 21) << "abcdefghijklmno";
    // Typing exactly what is shown is still a change: the null lands on the P, and QRST stays
    // behind it.
    QTest::newRow("Autoname auf die gezeigten 15 gekuerzt")
        << "tAuto" << qint64(4568) << zwanzig << "ABCDEFGHIJKLMNO"
        << "ABCDEFGHIJKLMNO" << QByteArray("ABCDEFGHIJKLMNO\0QRST\0", 21) << "ABCDEFGHIJKLMNO";
    // All 32 stored characters are shown when no null ends them, yet a typed text gives its last
    // byte to the terminator and keeps 31.
    QTest::newRow("Rekordauto mit 32 Zeichen")
        << "Text14" << qint64(560) << QByteArray(32, 'R') << QString(32, u'R') << QString(32, u'Q')
        << mitNull(QByteArray(31, 'Q')) << QString(31, u'Q');
    // Eight characters fill what is read; the byte behind them belongs to the slot's rest.
    QTest::newRow("Fahrer mit 8 Zeichen ohne Null")
        << "tName" << qint64(3616) << QByteArray("MikaelaaZ") << "Mikaelaa"
        << "Jo" << QByteArray("Jo\0aelaaZ", 9) << "Jo";
    // Retyping the same eight letters replaces the X behind them with a null, although the visible
    // text has not changed.
    QTest::newRow("Rekordhalter mit 8 Zeichen ohne Null, neu getippt")
        << "Text25" << qint64(368) << QByteArray("SpeedsteX") << "Speedste"
        << "Speedste" << QByteArray("Speedste\0", 9) << "Speedste";
}

// Runs each field through an untouched save, a typed save, and a reopening with another untouched
// save.
void TestReplay::gespeichertBleibtUnberuehrt()
{
    QFETCH(QString, feld);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, vorher);
    QFETCH(QString, gezeigt);
    QFETCH(QString, eingabe);
    QFETCH(QByteArray, nachher);
    QFETCH(QString, wiedergeoeffnet);
    QByteArray bild = leer();
    setzen(bild, offset, vorher);
    oeffnen(bild);
    QCOMPARE(control(feld)->text(), gezeigt);
    speichern();
    QCOMPARE(bytes(offset, vorher.size()), vorher);

    tippen(feld, eingabe);
    speichern();
    QCOMPARE(bytes(offset, nachher.size()), nachher);
    // The window is opened again without loading an image, so what it shows comes from the bytes
    // just saved and not from its earlier state.
    delete fenster();
    Testumgebung::oeffnen<Replay>();
    QCOMPARE(control(feld)->text(), wiedergeoeffnet);
    speichern();
    QCOMPARE(bytes(offset, nachher.size()), nachher);
}

// Eight times of four bytes start at 176 and a second table of the same shape at 208. The first
// one is shown; typing a time writes that position in both.
void TestReplay::zeitenInBeidenTabellen()
{
    QByteArray bild = leer();
    setzen(bild, 176, zeit(0xFFFFFF, '\x55')); // beyond 59:59.99, retyped below
    for (int k = 2; k <= 6; ++k) {
        const int zaehler = 3840 + 64 * k; // 1:00.00 plus k seconds
        setzen(bild, 176 + 4 * (k - 1), zeit(zaehler, '\x55'));
    }
    // With 64 counts a second, 7 is 0.109 s and shows as 10 hundredths. Converting the shown 0.10
    // back would give another count, so an untouched time must not be rewritten.
    setzen(bild, 200, zeit(7, '\x55'));        // shows 0:00.10, off the writer's grid
    setzen(bild, 204, zeit(0xFFFFFF, '\x55')); // beyond 59:59.99
    setzen(bild, 208, QByteArray(32, '\xEE'));
    oeffnen(bild);
    // Minutes, seconds and hundredths have a box each; joined they give 0, 00 and 10.
    QCOMPARE(control(QStringLiteral("Text33"))->text() + control(QStringLiteral("Text32"))->text() +
                 control(QStringLiteral("Text31"))->text(),
             QStringLiteral("00010"));
    QCOMPARE(control(QStringLiteral("Text38"))->text() + control(QStringLiteral("Text37"))->text() +
                 control(QStringLiteral("Text36"))->text(),
             QStringLiteral("595999"));

    // The box already shows this value, but typing makes it count: 3599.99 * 64 is about 230399,
    // or 0x0383FF, which replaces the stored 0xFFFFFF.
    tippen(QStringLiteral("Text5"), QStringLiteral("99")); // position 1: the same 59:59.99, typed
    tippen(QStringLiteral("Text8"), QStringLiteral("0"));  // position 2: 0:00.02
    tippen(QStringLiteral("Text7"), QStringLiteral("00"));
    tippen(QStringLiteral("Text6"), QStringLiteral("02"));
    tippen(QStringLiteral("Text12"), QStringLiteral("75")); // position 3: seconds out of range
    tippen(QStringLiteral("Text23"), QStringLiteral(""));   // position 5: no minutes
    speichern();

    // The box keeps the typed 02, although the stored count 1 is only 1/64 s, about 0.016.
    QCOMPARE(control(QStringLiteral("Text6"))->text(), QStringLiteral("02"));
    // Seconds of 75 fall back to 00 and are not carried into the minutes, so position 3 becomes
    // 1:00.00, a count of 3840 or 0x0F00.
    QCOMPARE(control(QStringLiteral("Text12"))->text(), QStringLiteral("00"));
    QCOMPARE(control(QStringLiteral("Text23"))->text(), QStringLiteral("00"));
    QCOMPARE(control(QStringLiteral("Text22"))->text(), QStringLiteral("05"));
    // The typed times go into both tables with a fourth byte of 0; the others keep the bytes
    // of both: a stale fourth byte, a count off the grid, one beyond 59:59.99, a second table
    // that differs.
    const QByteArray alteZweite(4, '\xEE');
    // One pair per position, first table then second. Positions 1, 2, 3 and 5 were typed; the
    // other four must be unchanged in both tables.
    const std::pair<QByteArray, QByteArray> erwartet[] = {
        {QByteArray("\xFF\x83\3\0", 4), QByteArray("\xFF\x83\3\0", 4)}, // the largest count
        {QByteArray("\1\0\0\0", 4), QByteArray("\1\0\0\0", 4)},         // 0:00.02, 1/64 grid
        {QByteArray("\0\x0F\0\0", 4), QByteArray("\0\x0F\0\0", 4)},     // 1:00.00
        {zeit(3840 + 64 * 4, '\x55'), alteZweite},
        {QByteArray("\x40\x01\0\0", 4), QByteArray("\x40\x01\0\0", 4)}, // 0:05.00
        {zeit(3840 + 64 * 6, '\x55'), alteZweite},
        {zeit(7, '\x55'), alteZweite},
        {zeit(0xFFFFFF, '\x55'), alteZweite},
    };
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(bytes(176 + 4 * (k - 1), 4), erwartet[k - 1].first);
        QCOMPARE(bytes(208 + 4 * (k - 1), 4), erwartet[k - 1].second);
    }
}

// The window remembers which fields the user touched. Filling it again has to clear that memory,
// or the next save would write over bytes of the new file.
void TestReplay::erneutFuellenVergisstDasVorige()
{
    QByteArray erste = leer();
    setzen(erste, 92, mitNull("alps"));
    Replay* replay = oeffnen(erste);
    tippen(QStringLiteral("tName"), QStringLiteral("Jo"));
    klicken(control<QListWidget>(QStringLiteral("List1")), 5);
    QVERIFY(replay->geaendert());

    // Another file in the same window: nothing typed or picked in the first one counts.
    QByteArray zweite = leer();
    setzen(zweite, 92, mitNull("desert"));
    setzen(zweite, 3616, QByteArray("MikaelaaZ"));
    Testumgebung::bildLaden(zweite);
    // Fills the existing window from the new image, without the reopening that would start it with
    // fresh state.
    QVERIFY(replay->fuellen());
    QVERIFY(!replay->geaendert());
    QCOMPARE(control(QStringLiteral("tName"))->text(), QStringLiteral("Mikaelaa"));
    QCOMPARE(gewaehlteZeile(control<QListWidget>(QStringLiteral("List1"))), -1);
    speichern();
    QCOMPARE(bytes(92, 12), zweite.mid(92, 12));
    // The Z in the ninth byte is the proof: if the name still counted as typed, a null would
    // replace it.
    QCOMPARE(bytes(3616, 9), QByteArray("MikaelaaZ"));
}

// Lengths around the limit, and two that end inside or just behind a field that is read.
void TestReplay::kurzeDateiAbgelehnt_data()
{
    QTest::addColumn<int>("laenge");
    QTest::addColumn<bool>("abgelehnt");
    QTest::newRow("leer") << 0 << true;
    QTest::newRow("endet in der ersten Zeit") << 178 << true;
    // The window reads 15 bytes of the car name, up to 4583, but saving may fill the slot up to
    // 4600, so this length is refused too.
    QTest::newRow("endet hinter dem gelesenen Autonamen") << 4583 << true;
    QTest::newRow("ein Byte zu kurz") << Mindestlaenge - 1 << true;
    QTest::newRow("gerade lang genug") << Mindestlaenge << false;
}

// Puts window and RplAuszug through the same short image: both must refuse it with the same text,
// or both accept it.
void TestReplay::kurzeDateiAbgelehnt()
{
    QFETCH(int, laenge);
    QFETCH(bool, abgelehnt);
    // An earlier, longer file leaves its bytes in the image behind the short one.
    QByteArray lang = leer();
    setzen(lang, 240, mitNull("Anna"));
    setzen(lang, 3616, mitNull("Mika"));
    Testumgebung::bildLaden(lang);

    // The answer has to be queued before oeffnen, because the message appears while the window is
    // opening.
    if (abgelehnt) Dialoghilfe::antworte(QMessageBox::Ok);
    const QByteArray kurz(laenge, '\0');
    Replay* replay = oeffnen(kurz);
    QCOMPARE(replay == nullptr, abgelehnt);
    QVERIFY(Dialoghilfe::allesBeantwortet());
    const Auszug auszug = RplAuszug();
    if (abgelehnt) {
        QCOMPARE(Dialoghilfe::meldungen(),
                 QStringList{QStringLiteral("This File is not correct!")});
        QCOMPARE(Dialoghilfe::gesehen().first().titel, QString());
        QCOMPARE(auszug.fehler, QStringLiteral("This File is not correct!"));
        QVERIFY(auszug.felder().isEmpty());
    } else {
        QVERIFY(auszug.fehler.isEmpty());
        QCOMPARE(control(QStringLiteral("tName"))->text(), QString());
        QCOMPARE(auszug.felder()[QStringLiteral("driver")].toString(), QString());
    }
}

// The refusal through the main window: one message, no editor window left over, and the file on
// disk as it was.
void TestReplay::kurzeDateiOeffnetKeinFenster()
{
    QTemporaryDir ordner;
    QByteArray inhalt = leer().left(Mindestlaenge - 1);
    setzen(inhalt, 3616, mitNull("Mika"));
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("kurz.rpl"), inhalt);

    Hauptform hauptform;
    Dialoghilfe::antworte(QMessageBox::Ok);
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("kurz.rpl"));
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("This File is not correct!")});
    QVERIFY(!hauptform.editorFenster());
    QVERIFY(!fenster());
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
}

// Checks the extract without opening a window: it reads the loaded image directly. Unknown values
// come out as null, not as a guess or an empty text.
void TestReplay::auszug()
{
    QByteArray bild = leer();
    setzen(bild, 3616, mitNull("Mika"));
    setzen(bild, 8, QByteArray("\x2C\1", 2));
    setzen(bild, 92, mitNull("forest"));
    setzen(bild, 72, QByteArray("\2", 1));
    setzen(bild, 3514, QByteArray("\x34\x12", 2));
    setzen(bild, 240, mitNull("Anna"));
    setzen(bild, 496, mitNull("Vesper"));
    // 0x40 is 64 counts, one second, hence "0", "01" and "00" below. The parts are texts, so their
    // leading zeros are kept.
    setzen(bild, 176, QByteArray("\x40\0\0\0", 4));
    Testumgebung::bildLaden(bild);

    QJsonObject felder = RplAuszug().felder();
    QCOMPARE(felder[QStringLiteral("kind")].toString(), QStringLiteral("rpl"));
    QCOMPARE(felder[QStringLiteral("driver")].toString(), QStringLiteral("Mika"));
    QCOMPARE(felder[QStringLiteral("laps")].toInt(), 300);
    // The lower-case "forest" matches no track and direction 2 is neither way, so both are null;
    // the second half of the test uses known values.
    QVERIFY(felder[QStringLiteral("track")].isNull());
    QVERIFY(felder[QStringLiteral("direction")].isNull());
    QCOMPARE(felder[QStringLiteral("holdsRoadFront")].toInt(), 0x1234);
    QCOMPARE(felder[QStringLiteral("tirePressureBack")].toInt(), 0);
    const QJsonArray rekorde = felder[QStringLiteral("records")].toArray();
    // All eight positions are listed, although only the first has a holder.
    QCOMPARE(rekorde.size(), 8);
    QCOMPARE(rekorde[0].toObject(),
             (QJsonObject{{QStringLiteral("position"), 1},
                          {QStringLiteral("holder"), QStringLiteral("Anna")},
                          {QStringLiteral("car"), QStringLiteral("Vesper")},
                          {QStringLiteral("minutes"), QStringLiteral("0")},
                          {QStringLiteral("seconds"), QStringLiteral("01")},
                          {QStringLiteral("hundredths"), QStringLiteral("00")}}));

    setzen(bild, 92, mitNull("canyon"));
    setzen(bild, 72, QByteArray("\1", 1));
    Testumgebung::bildLaden(bild);
    felder = RplAuszug().felder();
    QCOMPARE(felder[QStringLiteral("track")].toString(), QStringLiteral("Corsica"));
    QCOMPARE(felder[QStringLiteral("direction")].toString(), QStringLiteral("rewind"));
}

// Answering No on closing must leave the file alone, even though the typed name has already
// reached the image.
void TestReplay::neinLaesstDateiUnberuehrt()
{
    QTemporaryDir ordner;
    QByteArray inhalt = leer();
    setzen(inhalt, 3616, mitNull("Mika"));
    const QString pfad = Testumgebung::dateiAnlegen(ordner, QStringLiteral("lauf.rpl"), inhalt);

    Hauptform hauptform;
    hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), QStringLiteral("lauf.rpl"));
    QMdiSubWindow* sub = hauptform.editorFenster(QStringLiteral("Replay"));
    QVERIFY(sub);
    // Makes sure that tippen, which goes through fenster(), types into the window this main window
    // opened.
    QCOMPARE(sub->widget(), static_cast<QWidget*>(fenster()));
    tippen(QStringLiteral("tName"), QStringLiteral("Alexandra"));

    // Queued before Schliessen, which asks its question during the call.
    Dialoghilfe::antworte(QMessageBox::No);
    hauptform.Schliessen();
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Save Changes?")});
    QVERIFY(!hauptform.editorFenster(QStringLiteral("Replay")));
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
    // The window stored itself before asking, so the image holds what it showed.
    QCOMPARE(bytes(3616, 9), mitNull("Alexandr"));
}
