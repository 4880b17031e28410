/*
 * Tests the built program from outside: each test writes sample files into a temporary folder,
 * runs the program on them and checks its exit status, its output or the files it leaves. The main
 * subject is --diff, whose status is 0 for equal files, 1 for different ones and 2 when it cannot
 * compare them. The _data methods fill Qt Test's tables, and the method of the same name runs once
 * for each row. Other tests tie --diff to its neighbours: --dump must show values exactly, --apply
 * must take them back, --backups must sum up the same differences, and --schema must agree with
 * --apply. Every test makes its own folder, so none depends on the files or the order of another.
 */
#include "tst_Vergleichen.h"

#include "Programmlauf.h"
#include "Testumgebung.h"

#include "records/Rekordlayout.h"
#include "replay/Replaylayout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

// Short names for two static functions of Programmlauf, so that the tables below stay readable.
constexpr auto beispiel = &Programmlauf::beispiel;
constexpr auto schreiben = &Programmlauf::schreiben;

// The closing zero is part of the result: text("Kim") is four bytes. Written over a longer name,
// it ends the new one there, and what is left of the old name stays behind the zero.
QByteArray text(const char* zeichen)
{
    return QByteArray(zeichen).append('\0');
}

// Gives the four bytes of a float with the lowest first, whatever the byte order of the machine
// that runs the test. The buffer must already have its four bytes, because qToLittleEndian writes
// through the bare pointer and does not enlarge it.
QByteArray single(float wert)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(wert, bytes.data());
    return bytes;
}

// The second file: the sample with some bytes replaced, or what --apply made of it.
struct Aenderung
{
    // Two more negative values steer vergleichen(): -2 cuts the second file to 100 bytes, and -3
    // does not write it at all. From 0 on it is the place in the second file that the bytes below
    // overwrite.
    qint64 offset = -1; // -1: none
    QByteArray bytes;
    QByteArray anwenden; // changes for --apply, made before the bytes
};

} // namespace

// Lets a table column hold an Aenderung and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and after the complete struct.
Q_DECLARE_METATYPE(Aenderung)

void TestVergleichen::vergleichen_data()
{
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("zweite"); // the sample the second file is made from
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<bool>("umgekehrt"); // the changed file first
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("fehler");

    const QString trk = QStringLiteral("brevanto.trk"), rpl = QStringLiteral("replay.rpl"),
                  sav = QStringLiteral("3Ace.sav"), sim = QStringLiteral("roadster.sim");
    // For rows where nothing may appear on standard output, either because the files are equal or
    // because the program gives up with an error.
    const QStringList keine;
    // Offset 0 belongs to no shown field in any of the four kinds, so a change there can only be
    // reported by this summary line, never by a line with a key.
    const QString einByte =
        QStringLiteral("bytes that no field line shows: 1 differ, the first at offset 0");

    for (const QString& art : {trk, rpl, sav, sim}) {
        QTest::addRow("%s identical", qPrintable(art))
            << art << art << Aenderung{} << false << 0 << keine << QString();
        QTest::addRow("%s unknown byte", qPrintable(art))
            << art << art << Aenderung{0, QByteArray("\x7f"), {}} << false << 1
            << QStringList{einByte} << QString();
    }
    // Bytes past the other file's end differ, and the second file has them.
    const qint64 ende = beispiel(trk).size();
    // The offset equals the file's size, so replace() finds nothing to overwrite and appends the
    // three bytes. They count as differing although the first file has nothing there to compare
    // them with.
    QTest::newRow("trk longer")
        << trk << trk << Aenderung{ende, QByteArray("abc"), {}} << false << 1
        << QStringList{QStringLiteral("bytes that no field line shows: 3 differ, the first at "
                                      "offset %1")
                           .arg(ende)}
        << QString();
    // The same case the other way round: with the longer file named first, the count and the first
    // offset must come out the same.
    QTest::newRow("sav longer, from the longer")
        << sav << sav << Aenderung{beispiel(sav).size(), QByteArray("abc"), {}} << true << 1
        << QStringList{QStringLiteral("bytes that no field line shows: 3 differ, the first at "
                                      "offset %1")
                           .arg(beispiel(sav).size())}
        << QString();
    // The layout functions count tracks and records from 1, the keys in the output from 0:
    // namenOffset(1, 1) is tracks[0].records[0]. The value in front of the arrow is what the
    // sample holds.
    QTest::newRow("trk holder") << trk << trk
                                << Aenderung{Rekordlayout::namenOffset(1, 1), text("Kim"), {}}
                                << false << 1
                                << QStringList{QStringLiteral(
                                       "tracks[0].records[0].holder: \"Ilse Kamber\" -> \"Kim\"")}
                                << QString();
    QTest::newRow("rpl driver") << rpl << rpl
                                << Aenderung{Replaylayout::FahrerOffset, text("Kai"), {}} << false
                                << 1 << QStringList{QStringLiteral("driver: \"Mika\" -> \"Kai\"")}
                                << QString();
    // Offset -1 means that no bytes are patched; here --apply alone makes the second file.
    QTest::newRow("sav money") << sav << sav << Aenderung{-1, {}, R"({"money": 777})"} << false << 1
                               << QStringList{QStringLiteral("money: 1500 -> 777")} << QString();
    QTest::newRow("sim mass") << sim << sim << Aenderung{64, single(1500), {}} << false << 1
                              << QStringList{QStringLiteral("mass: 1180 -> 1500")} << QString();
    // 0 and -0 differ in the sign bit alone and compare equal as numbers, so this row fails if the
    // program compares values with == instead of telling the two zeros apart.
    QTest::newRow("sim negative zero")
        << sim << sim << Aenderung{100, single(-0.0F), {}} << false << 1
        << QStringList{QStringLiteral("neutral: 0 -> -0")} << QString();
    QTest::newRow("sim single") << sim << sim << Aenderung{-1, {}, R"({"steering": 0.63})"} << false
                                << 1 << QStringList{QStringLiteral("steering: 0.62 -> 0.63")}
                                << QString();
    // The car after the removed one is compared with itself, not with the one before it.
    QTest::newRow("sav car removed")
        << sav << sav << Aenderung{-1, {}, R"({"cars": [{}, {"owned": false}]})"} << false << 1
        << QStringList{QStringLiteral("cars[1]: removed \"'71 Strix S Targa\"")} << QString();
    // Same two files as in the row before, but swapped by the true: what was removed in one
    // direction is added in the other, under the same index.
    QTest::newRow("sav car added")
        << sav << sav << Aenderung{-1, {}, R"({"cars": [{}, {"owned": false}]})"} << true << 1
        << QStringList{QStringLiteral("cars[1]: added \"'71 Strix S Targa\"")} << QString();
    // For the rows with status 2 the last column must be found somewhere in the error output. It
    // need not be the whole message, so the reason behind a path can be left open.
    QTest::newRow("two kinds") << trk << sim << Aenderung{} << false << 2 << keine
                               << QStringLiteral("are not of one kind: trk and sim");
    QTest::newRow("refused") << trk << trk << Aenderung{-2, {}, {}} << false << 2 << keine
                             << QStringLiteral("second/brevanto.trk: ");
    QTest::newRow("missing") << rpl << rpl << Aenderung{-3, {}, {}} << false << 2 << keine
                             << QStringLiteral("second/replay.rpl: Can not open the File!");
}

// Builds the second file in a fixed order: the sample, cut or left out if the offset says so, then
// --apply, then the patched bytes. The patch comes last so that --apply works on an intact sample
// and cannot write over the patched bytes.
void TestVergleichen::vergleichen()
{
    QFETCH(QString, erste);
    QFETCH(QString, zweite);
    QFETCH(Aenderung, aenderung);
    QFETCH(bool, umgekehrt);
    QFETCH(int, code);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, fehler);

    // A profile's name is its file's: both keep the sample's, in folders of their own.
    QTemporaryDir heim;
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("first")));
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("second")));
    const QString a = heim.filePath(QStringLiteral("first/") + erste);
    const QString b = heim.filePath(QStringLiteral("second/") + zweite);
    schreiben(a, beispiel(erste));
    QByteArray inhalt = beispiel(zweite);
    if (aenderung.offset == -2) inhalt.truncate(100);
    if (aenderung.offset != -3) schreiben(b, inhalt);
    if (!aenderung.anwenden.isEmpty()) {
        const QString json = heim.filePath(QStringLiteral("changes.json"));
        schreiben(json, aenderung.anwenden);
        QCOMPARE(Programmlauf::starten(heim, {QStringLiteral("--apply"), json, b}).code, 0);
    }
    // Reads the file again instead of using inhalt, because --apply may have changed it on disk
    // since. Exactly as many bytes are replaced as are put in, so nothing behind them moves.
    if (aenderung.offset >= 0) {
        inhalt = Testumgebung::dateiLesen(b);
        inhalt.replace(aenderung.offset, aenderung.bytes.size(), aenderung.bytes);
        schreiben(b, inhalt);
    }
    // A line that ends in ": " only starts so; "%1" stands for the first file's value.
    const Programmlauf lauf = Programmlauf::starten(
        heim, {QStringLiteral("--diff"), umgekehrt ? b : a, umgekehrt ? a : b});
    QCOMPARE(lauf.code, code);
    QStringList gesehen = lauf.aus.split(u'\n', Qt::SkipEmptyParts);
    // Must come before the loop: QCOMPARE leaves the method when the counts differ, so gesehen[i]
    // cannot run past the end. It also catches additional lines that the table does not expect.
    QCOMPARE(gesehen.size(), zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        // The text in front of "%1" must start the line and the text after it must end it. Without
        // a "%1" the second part is empty, which every line ends with, so only the start counts.
        const QString& erwartet = zeilen[i];
        if (erwartet.endsWith(QLatin1String(": ")) || erwartet.contains(QLatin1String("%1")))
            QVERIFY2(gesehen[i].startsWith(erwartet.section(QStringLiteral("%1"), 0, 0)) &&
                         gesehen[i].endsWith(erwartet.section(QStringLiteral("%1"), 1)),
                     qPrintable(gesehen[i]));
        else
            QCOMPARE(gesehen[i], erwartet);
    }
    // Differences are a result and not an error: with status 0 or 1 the error output has to stay
    // empty.
    if (fehler.isEmpty())
        QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
    else // A path in the system's spelling, with backslashes on Windows.
        QVERIFY2(lauf.fehler.contains(QDir::toNativeSeparators(fehler)), qPrintable(lauf.fehler));
}

// The two byte strings of a row have equal length and go to the same offset, so the files keep one
// size and differ only there. Qt Test checks every value against its column's type, hence the
// casts to qint64.
void TestVergleichen::innerhalbEinesFeldes_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("erste");    // the bytes there in the first file
    QTest::addColumn<QByteArray>("zweite");   // and in the second
    QTest::addColumn<QByteArray>("anwenden"); // a change elsewhere, so a backup is kept

    // Both files show the same value in `--dump`, but their bytes differ inside the field.
    const QByteArray rpl = R"({"laps": 9})";
    const QByteArray trk = R"({"tracks": [{"records": [{"holder": "Q"}]}]})";
    // Both values fill 32 bytes: 31 letters and a zero, against 15 letters, a zero, 15 other
    // letters and a zero. The dumps can only be equal if nothing after the fifteenth letter is
    // shown.
    QTest::newRow("rpl car: 31 characters against 15 with another tail")
        << QStringLiteral("replay.rpl") << qint64(Replaylayout::AutoOffset)
        << QByteArray(31, 'a').append('\0')
        << QByteArray(15, 'a').append('\0').append(QByteArray(15, 'b')).append('\0') << rpl;
    // The length 7 is given because the text has a zero inside; without it QByteArray would stop
    // there and keep only "Kim".
    QTest::newRow("trk holder: behind the zero")
        << QStringLiteral("brevanto.trk") << Rekordlayout::namenOffset(2, 3)
        << QByteArray("Kim\0xyz", 7) << QByteArray("Kim\0zyx", 7) << trk;
    // The time's lower three bytes stay the same in both files. Only the byte at + 3 changes, and
    // the dump must not show it.
    QTest::newRow("trk time: the fourth byte")
        << QStringLiteral("brevanto.trk") << Rekordlayout::zeitOffset(1, 1) + 3
        << QByteArray(1, '\0') << QByteArray(1, '\x55') << trk;
    // The sample's first car has the long name "'64 Falke 2.0 Coupe" in a field of 50 bytes.
    const qint64 langerName = beispiel(QStringLiteral("3Ace.sav")).indexOf("'64 Falke 2.0 Coupe");
    // The name has 19 characters, so its closing zero is at + 19 and + 20 is the first byte of
    // padding behind it.
    QTest::newRow("sav car: the long name's padding")
        << QStringLiteral("3Ace.sav") << langerName + 20 << QByteArray(1, '\0')
        << QByteArray(1, 'x') << QByteArray(R"({"money": 5})");
    QTest::newRow("rpl time: the second table")
        << QStringLiteral("replay.rpl") << qint64(Replaylayout::zweiteZeit(2))
        << QByteArray("\x40\0\0\0", 4) << QByteArray("\x41\0\0\0", 4) << rpl;
}

// The exit status says "differ" whenever cmp does, and a line says where; --backups, which the
// restore dialog's comparison shares, calls the copy changed too.
void TestVergleichen::innerhalbEinesFeldes()
{
    QFETCH(QString, datei);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, erste);
    QFETCH(QByteArray, zweite);
    QFETCH(QByteArray, anwenden);
    const QString cmp = QStandardPaths::findExecutable(QStringLiteral("cmp"));
    // Without cmp there is nothing independent to measure --diff against, so the row is skipped
    // and not failed.
    if (cmp.isEmpty()) QSKIP("cmp is not installed");

    QTemporaryDir heim;
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("first")));
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("second")));
    const QString a = heim.filePath(QStringLiteral("first/") + datei);
    const QString b = heim.filePath(QStringLiteral("second/") + datei);
    schreiben(a, QByteArray(beispiel(datei)).replace(offset, erste.size(), erste));
    schreiben(b, QByteArray(beispiel(datei)).replace(offset, zweite.size(), zweite));
    const Programmlauf dump1 = Programmlauf::starten(heim, {QStringLiteral("--dump"), a});
    const Programmlauf dump2 = Programmlauf::starten(heim, {QStringLiteral("--dump"), b});
    QCOMPARE(dump1.code, 0);
    // Confirms what the row takes for granted: no field shows the difference. If the dumps
    // differed, --diff could print an ordinary field line and the checks below would test
    // something else.
    QCOMPARE(dump1.aus, dump2.aus);

    // With -s cmp prints nothing and answers by its status alone, 0 for equal and 1 for different.
    // --diff has to give the same two answers for the same pairs.
    QCOMPARE(QProcess::execute(cmp, {QStringLiteral("-s"), a, b}), 1);
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--diff"), a, b});
    QCOMPARE(lauf.code, 1);
    // Looks at the start of the whole output, so a field line in front of the summary would fail
    // the test too.
    QVERIFY2(lauf.aus.startsWith(QLatin1String("bytes that no field line shows: ")),
             qPrintable(lauf.aus));
    QCOMPARE(Programmlauf::starten(heim, {QStringLiteral("--diff"), a, a}).code, 0);
    QCOMPARE(QProcess::execute(cmp, {QStringLiteral("-s"), a, a}), 0);

    // The first file's bytes kept as a backup, then the second's in its place.
    const QString json = heim.filePath(QStringLiteral("changes.json"));
    schreiben(json, anwenden);
    // The order matters. --apply changes another field and keeps a's former bytes as the backup;
    // then b's bytes are written over a directly. After that the backup and the file differ only
    // inside the field under test.
    QCOMPARE(Programmlauf::starten(heim, {QStringLiteral("--apply"), json, a}).code, 0);
    schreiben(a, Testumgebung::dateiLesen(b));
    const Programmlauf kopien = Programmlauf::starten(heim, {QStringLiteral("--backups"), a});
    QCOMPARE(kopien.code, 0);
    // The summary is the fourth column between tabs, counted from 0 as 3. value(0) gives an empty
    // text if no line came, so the check below fails with a message and nothing is read out of
    // range.
    const QString zusammenfassung =
        kopien.aus.split(u'\n', Qt::SkipEmptyParts).value(0).section(u'\t', 3);
    QVERIFY2(zusammenfassung.endsWith(QLatin1String(" other bytes")), qPrintable(kopien.aus));
}

// -0 is a value of its own in --dump and --diff --json, not a number that happens to be 0.
void TestVergleichen::negativeNull()
{
    QTemporaryDir heim;
    const QString a = heim.filePath(QStringLiteral("a.sim"));
    const QString b = heim.filePath(QStringLiteral("b.sim"));
    schreiben(a, beispiel(QStringLiteral("roadster.sim")));
    schreiben(b,
              QByteArray(beispiel(QStringLiteral("roadster.sim"))).replace(100, 4, single(-0.0F)));
    const Programmlauf dump = Programmlauf::starten(heim, {QStringLiteral("--dump"), b});
    QCOMPARE(dump.code, 0);
    // Searched as text on purpose: once parsed into a double, -0 would compare equal to 0 and the
    // sign would be lost.
    QVERIFY2(dump.aus.contains(QLatin1String("\"neutral\": -0,\n")), qPrintable(dump.aus));
    const Programmlauf json =
        Programmlauf::starten(heim, {QStringLiteral("--diff"), QStringLiteral("--json"), a, b});
    QCOMPARE(json.code, 1);
    QVERIFY2(json.aus.contains(QLatin1String("\"to\": -0\n")), qPrintable(json.aus));
}

// Makes one difference in a field and one outside of all fields, at offset 1, and expects an
// object for each, the field's first. Equal files must give an empty array.
void TestVergleichen::alsJson()
{
    QTemporaryDir heim;
    const QString a = heim.filePath(QStringLiteral("a.trk"));
    const QString b = heim.filePath(QStringLiteral("b.trk"));
    QByteArray inhalt = beispiel(QStringLiteral("brevanto.trk"));
    schreiben(a, inhalt);
    // Four bytes, "Kim" with its zero, replace four. Any other length would shift the rest of the
    // file and turn one changed name into many differences.
    inhalt.replace(Rekordlayout::namenOffset(1, 1), 4, text("Kim"));
    inhalt[1] = '\x55';
    schreiben(b, inhalt);
    const Programmlauf lauf =
        Programmlauf::starten(heim, {QStringLiteral("--diff"), QStringLiteral("--json"), a, b});
    QCOMPARE(lauf.code, 1);
    const QJsonArray erwartet{
        QJsonObject{{QStringLiteral("key"), QStringLiteral("tracks[0].records[0].holder")},
                    {QStringLiteral("from"), QStringLiteral("Ilse Kamber")},
                    {QStringLiteral("to"), QStringLiteral("Kim")}},
        QJsonObject{{QStringLiteral("key"), QStringLiteral("bytes")},
                    {QStringLiteral("count"), 1},
                    {QStringLiteral("from"), 1},
                    {QStringLiteral("to"), 1}}};
    // Compares parsed JSON, so spacing and the order of keys inside an object do not matter, but
    // the order of the entries does.
    QCOMPARE(QJsonDocument::fromJson(lauf.aus.toUtf8()).array(), erwartet);

    const Programmlauf gleich =
        Programmlauf::starten(heim, {QStringLiteral("--diff"), QStringLiteral("--json"), a, a});
    QCOMPARE(gleich.code, 0);
    QCOMPARE(QJsonDocument::fromJson(gleich.aus.toUtf8()).array(), QJsonArray());
}

// A single prints as the shortest decimal that reads back as it, and --apply of that changes
// no byte.
void TestVergleichen::singlesKurz()
{
    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("car.sim"));
    QByteArray inhalt = beispiel(QStringLiteral("roadster.sim"));
    // 0.1 has no exact single; the nearest is about 0.10000000149. Printing it as a double would
    // show those digits, while the shortest form that reads back to the same four bytes is 0.1.
    inhalt.replace(64, 4, single(0.1f));
    schreiben(pfad, inhalt);
    const Programmlauf auszug = Programmlauf::starten(heim, {QStringLiteral("--dump"), pfad});
    QCOMPARE(auszug.code, 0);
    QVERIFY2(auszug.aus.contains(QLatin1String("\"gear2\": 2.15,")), qPrintable(auszug.aus));
    QVERIFY(auszug.aus.contains(QLatin1String("\"steering\": 0.62,")));
    QVERIFY(auszug.aus.contains(QLatin1String("\"mass\": 0.1,")));
    const QString json = heim.filePath(QStringLiteral("dump.json"));
    schreiben(json, auszug.aus.toUtf8());
    QCOMPARE(Programmlauf::starten(heim, {QStringLiteral("--apply"), json, pfad}).code, 0);
    // Compares the whole file and not just the mass, so a value anywhere in the dump that does not
    // read back to its own bytes fails here.
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
}

// Each copy's line ends with what restoring it would change in the file now.
void TestVergleichen::sicherungenMitZusammenfassung()
{
    // Two changes in a row leave two copies: the first from before money changed, the second from
    // between the changes. Both are then measured against the file as it is at the end.
    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("3Ace.sav"));
    schreiben(pfad, beispiel(QStringLiteral("3Ace.sav")));
    const QString json = heim.filePath(QStringLiteral("changes.json"));
    for (const QByteArray& aenderung :
         {QByteArray(R"({"money": 777})"), QByteArray(R"({"progress": 6})")}) {
        schreiben(json, aenderung);
        QCOMPARE(Programmlauf::starten(heim, {QStringLiteral("--apply"), json, pfad}).code, 0);
    }
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--backups"), pfad});
    QCOMPARE(lauf.code, 0);
    const QStringList zeilen = lauf.aus.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 2);
    // The newest copy comes first. It already has money 777 and lacks only the new progress, so
    // one field differs; the older copy is the untouched sample and differs in both.
    QCOMPARE(zeilen[0].section(u'\t', 3), QStringLiteral("1 field: progress"));
    QCOMPARE(zeilen[1].section(u'\t', 3), QStringLiteral("2 fields: money, progress"));

    // A copy that cannot be read says so on its line.
    QFile kopie(zeilen[0].section(u'\t', 0, 0));
    // The first column is the copy's path. Cutting that file to 100 bytes makes it unreadable as a
    // profile; --backups must still list it, with the reason in place of the summary.
    QVERIFY(kopie.resize(100));
    const QStringList danach = Programmlauf::starten(heim, {QStringLiteral("--backups"), pfad})
                                   .aus.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(
        danach.value(0).section(u'\t', 3).startsWith(QStringLiteral("the copy cannot be read: ")),
        qPrintable(danach.value(0)));
}

void TestVergleichen::schemaPasst_data()
{
    // An empty aenderungen stands for the program's own --dump of the sample, which its schema
    // must accept. Otherwise gilt is the verdict expected of both the schema and --apply.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("aenderungen");
    QTest::addColumn<bool>("gilt");

    QTest::newRow("trk dump") << QStringLiteral("brevanto.trk") << QByteArray() << true;
    QTest::newRow("rpl dump") << QStringLiteral("replay.rpl") << QByteArray() << true;
    QTest::newRow("sav dump") << QStringLiteral("3Ace.sav") << QByteArray() << true;
    QTest::newRow("sim dump") << QStringLiteral("roadster.sim") << QByteArray() << true;
    // What the schema rejects, --apply refuses.
    QTest::newRow("trk unknown key")
        << QStringLiteral("brevanto.trk") << QByteArray(R"({"trakcs": []})") << false;
    // Fourteen times "{}," and a closing "{}" make 15 tracks, which is more than the schema
    // allows. Each entry is empty, so only their number can be the reason for the refusal.
    QTest::newRow("trk too many tracks")
        << QStringLiteral("brevanto.trk")
        << QByteArray(R"({"tracks": [)" + QByteArray("{},").repeated(14) + "{}]}") << false;
    QTest::newRow("rpl unknown track")
        << QStringLiteral("replay.rpl") << QByteArray(R"({"track": "Mars"})") << false;
    QTest::newRow("rpl laps as text")
        << QStringLiteral("replay.rpl") << QByteArray(R"({"laps": "5"})") << false;
    QTest::newRow("sav progress past the end")
        << QStringLiteral("3Ace.sav") << QByteArray(R"({"progress": 35})") << false;
    // The three empty objects leave the first three cars as they are, so the entry under test is
    // the fourth, cars[3]. A catalogue car is named by its text; a number is refused.
    QTest::newRow("sav catalogue car named by a number")
        << QStringLiteral("3Ace.sav")
        << QByteArray(R"({"cars": [{}, {}, {}, {"longName": 5, "owned": true}]})") << false;
    QTest::newRow("sim other kind")
        << QStringLiteral("roadster.sim") << QByteArray(R"({"kind": "trk"})") << false;
    QTest::newRow("sim number as text")
        << QStringLiteral("roadster.sim") << QByteArray(R"({"mass": "heavy"})") << false;
    // What it accepts, --apply takes, cutting or clamping.
    QTest::newRow("sav catalogue car")
        << QStringLiteral("3Ace.sav")
        << QByteArray(
               R"({"cars": [{}, {}, {}, {"longName": "'50 356 1100 Coupe", "owned": true}]})")
        << true;
    QTest::newRow("trk long holder")
        << QStringLiteral("brevanto.trk")
        << QByteArray(
               R"({"tracks": [{"records": [{"holder": "A name far too long for the field"}]}]})")
        << true;
}

// Checked with a real validator, Debian's python3-jsonschema.
void TestVergleichen::schemaPasst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, aenderungen);
    QFETCH(bool, gilt);

    // The system's Python, which Debian's package serves, before any other on the PATH.
    QString python =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) QSKIP("no python3 here; ./test installs python3-jsonschema on Debian");
    QTemporaryDir heim;
    const QString pfad = heim.filePath(name);
    schreiben(pfad, beispiel(name));
    // --schema takes the kind without a dot, which is the part behind the last one: "3Ace.sav"
    // gives "sav".
    const Programmlauf schema =
        Programmlauf::starten(heim, {QStringLiteral("--schema"), name.section(u'.', -1)});
    QCOMPARE(schema.code, 0);
    const QString schemadatei = heim.filePath(QStringLiteral("schema.json"));
    schreiben(schemadatei, schema.aus.toUtf8());
    const QString json = heim.filePath(QStringLiteral("instance.json"));
    if (aenderungen.isEmpty()) {
        const Programmlauf auszug = Programmlauf::starten(heim, {QStringLiteral("--dump"), pfad});
        QCOMPARE(auszug.code, 0);
        schreiben(json, auszug.aus.toUtf8());
    } else {
        schreiben(json, aenderungen);
    }

    QProcess pruefer;
    // The script first checks that the schema is itself valid for its draft, then checks the
    // instance against it. Either failure raises an exception, which Python reports on the error
    // output and with a status other than 0.
    pruefer.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import json, sys, jsonschema\n"
                                          "schema = json.load(open(sys.argv[1]))\n"
                                          "jsonschema.Draft202012Validator.check_schema(schema)\n"
                                          "jsonschema.Draft202012Validator(schema).validate("
                                          "json.load(open(sys.argv[2])))\n"),
                           schemadatei, json});
    // Also false when Python could not be started, so the exit code below is read only from a
    // finished run.
    QVERIFY(pruefer.waitForFinished(60000));
    const QString ausgabe = QString::fromUtf8(pruefer.readAllStandardError());
    // Without the jsonschema module Python fails as well, and rows that expect a rejection would
    // pass for the wrong reason. This check has to come before the one on the exit code.
    QVERIFY2(!ausgabe.contains(QLatin1String("ModuleNotFoundError")), qPrintable(ausgabe));
    QVERIFY2((pruefer.exitCode() == 0) == gilt, qPrintable(ausgabe));
    // The dump rows end here. The others go on to --apply, which must take or refuse the same
    // changes as the validator did, so that the schema promises neither more nor less than the
    // program does.
    if (aenderungen.isEmpty()) return;
    const Programmlauf anwenden =
        Programmlauf::starten(heim, {QStringLiteral("--apply"), json, pfad});
    QVERIFY2((anwenden.code == 0) == gilt, qPrintable(anwenden.fehler));
}
