/*
 * Runs the built editor with --apply on copies of the sample files and checks the exit code, the
 * messages and what became of the file. The tests share one path: bytes go into a fresh temporary
 * folder, `anwenden` puts the changes beside them and starts the program, and the result is read
 * back as raw bytes or through --dump. Changes have the same shape as a dump: lists go by
 * position, and {} leaves an entry as it is. In a profile, entries behind its own cars name
 * catalogue cars to add, so those tests first count the cars. Nothing but the folder carries state
 * from one run to the next.
 */
#include "tst_Anwenden.h"

#include "Programmlauf.h"
#include "Testumgebung.h"

#include "driving/SimDatei.h"
#include "profile/Katalog.h"
#include "records/Rekordlayout.h"
#include "replay/Replaylayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr auto beispiel = &Programmlauf::beispiel;
constexpr auto schreiben = &Programmlauf::schreiben;

// A run that fails or prints no JSON gives an empty object, in which every lookup is undefined.
QJsonObject auszug(const QTemporaryDir& heim, const QString& pfad)
{
    const Programmlauf lauf = Programmlauf::starten(heim, {QStringLiteral("--dump"), pfad});
    return QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
}

Programmlauf anwenden(const QTemporaryDir& heim, const QString& pfad, const QByteArray& aenderungen)
{
    // Lies in the same folder as the file under test, so `abgelehnt` has to count it, and its name
    // begins the messages about bad JSON. A further run in the folder overwrites it.
    const QString json = heim.filePath(QStringLiteral("changes.json"));
    schreiben(json, aenderungen);
    return Programmlauf::starten(heim, {QStringLiteral("--apply"), json, pfad});
}

// The value at `schluessel` ("tracks[2].records[0].holder") of a record.
QJsonValue wertBei(const QJsonObject& auszug, const QString& schluessel)
{
    // Matches one part between dots: "tracks[2]" gives the name "tracks" and the index "2", while
    // "holder" gives a name and an empty index. A key or index that does not exist ends in an
    // undefined value, which equals no expected one.
    static const QRegularExpression teil(QStringLiteral(R"(^(\w+)(?:\[(\d+)\])?$)"));
    QJsonValue wert = auszug;
    for (const QString& name : schluessel.split(u'.')) {
        const auto treffer = teil.match(name);
        wert = wert.toObject().value(treffer.captured(1));
        if (!treffer.captured(2).isEmpty()) wert = wert.toArray().at(treffer.captured(2).toInt());
    }
    return wert;
}

// Skips `anzahl` positions of a list: 13 entries put whatever follows at index 13. The text ends
// in a comma, so another entry has to follow.
QByteArray leereEintraege(int anzahl)
{
    return QByteArray("{},").repeated(anzahl);
}

} // namespace

// The record of a file, applied to it, changes no byte of it.
void TestAnwenden::identitaet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");

    // Every file in the samples folder becomes a row, so a new sample is covered without a change
    // here. The file keeps its name in the test, and with it the suffix.
    for (const QString& name : QDir(QStringLiteral(BREVANTO_SAMPLES)).entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << name << beispiel(name);

    QByteArray trk = beispiel(QStringLiteral("brevanto.trk"));
    // A changed name is cut to 19 characters, so these 20 can only survive if an equal value is
    // not stored again.
    trk.replace(Rekordlayout::namenOffset(1, 1), 20, QByteArray(20, 'N'));
    QTest::newRow("trk name of 20 characters without its zero") << QStringLiteral("a.trk") << trk;

    QByteArray rpl = beispiel(QStringLiteral("replay.rpl"));
    // `abgelehnt_data` shows that a new track must be one of the window's list. A track the file
    // already has must pass all the same when it is given back unchanged.
    rpl.replace(Replaylayout::StreckeOffset, 10, QByteArray(10, 'x'));
    QTest::newRow("rpl with an unknown track") << QStringLiteral("a.rpl") << rpl;

    QByteArray sim = beispiel(QStringLiteral("roadster.sim"));
    // As a little-endian single these bytes are 0x7FFFFFFF, a NaN, for which JSON has no number.
    // The record still has to lead back to the same four bytes.
    sim.replace(SimDatei::Masse, 4, QByteArray::fromHex("ffffff7f"));
    QTest::newRow("sim with a mass that is no number") << QStringLiteral("a.sim") << sim;
}

void TestAnwenden::identitaet()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);

    QTemporaryDir heim;
    const QString pfad = heim.filePath(name);
    schreiben(pfad, inhalt);
    const QJsonObject vorher = auszug(heim, pfad);
    // An empty record would change nothing either, and the test would pass without having tested
    // anything.
    QVERIFY(!vorher.isEmpty());

    const Programmlauf lauf = anwenden(heim, pfad, QJsonDocument(vorher).toJson());
    // Values equal to the present ones must not cause a report either.
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
}

// One change of each kind of control, stored as the window stores it; every other field keeps
// its value.
void TestAnwenden::aendern_data()
{
    // `beispielname` is the sample to copy and `name` what the copy is called. `meldungen` is the
    // whole of standard error, compared letter for letter, and is empty where the value is stored
    // as given.
    QTest::addColumn<QString>("beispielname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("aenderungen");
    QTest::addColumn<QString>("neuerName"); // where the saved file lies, when renamed
    QTest::addColumn<QJsonObject>("erwartet");
    QTest::addColumn<QString>("meldungen");

    const QString trk = QStringLiteral("brevanto.trk");
    // The two empty entries lead to tracks[2]. Of the 26 letters the first 19, "A" to "s", remain,
    // and the cut is reported although the run succeeds.
    QTest::newRow("trk holder cut")
        << trk << trk
        << QByteArray(
               R"({"tracks": [{}, {}, {"records": [{"holder": "Abcdefghijklmnopqrstuvwxyz"}]}]})")
        << trk
        << QJsonObject{{QStringLiteral("tracks[2].records[0].holder"),
                        QStringLiteral("Abcdefghijklmnopqrs")}}
        << QStringLiteral("tracks[2].records[0].holder: cut to 19 characters\n");
    // 13 empty tracks and 7 empty records lead to tracks[13].records[7]. The track list has 14
    // entries, so this is the last one.
    QTest::newRow("trk time on the last track")
        << trk << trk
        << "{\"tracks\": [" + leereEintraege(13) + R"({"records": [)" + leereEintraege(7) +
               R"({"minutes": "3", "seconds": "04", "hundredths": "50"}]}]})"
        << trk
        << QJsonObject{{QStringLiteral("tracks[13].records[7].minutes"), QStringLiteral("3")},
                       {QStringLiteral("tracks[13].records[7].seconds"), QStringLiteral("04")},
                       {QStringLiteral("tracks[13].records[7].hundredths"), QStringLiteral("50")}}
        << QString();

    // The other parts of a time stay as they were read: the sample's first record is 1:07.60.
    QTest::newRow("trk minutes only")
        << trk << trk << QByteArray(R"({"tracks": [{"records": [{"minutes": "2"}]}]})") << trk
        << QJsonObject{{QStringLiteral("tracks[0].records[0].minutes"), QStringLiteral("2")},
                       {QStringLiteral("tracks[0].records[0].seconds"), QStringLiteral("07")},
                       {QStringLiteral("tracks[0].records[0].hundredths"), QStringLiteral("60")}}
        << QString();
    // Two records of one track are changed in the same run, each by its hundredths alone.
    QTest::newRow("trk hundredths that a count reads back as")
        << trk << trk
        << QByteArray(R"({"tracks": [{"records": [{"hundredths": "10"}, {"hundredths": "35"}]}]})")
        << trk
        << QJsonObject{{QStringLiteral("tracks[0].records[0].hundredths"), QStringLiteral("10")},
                       {QStringLiteral("tracks[0].records[1].hundredths"), QStringLiteral("35")}}
        << QString();
    QTest::newRow("trk hundredths that no count reads back as")
        << trk << trk << QByteArray(R"({"tracks": [{"records": [{"hundredths": "62"}]}]})") << trk
        << QJsonObject{{QStringLiteral("tracks[0].records[0].hundredths"), QStringLiteral("62")}}
        << QString();

    // A report says what happened: a text read as a number is stored as that number, not cut.
    QTest::newRow("trk minutes with a fraction")
        << trk << trk << QByteArray(R"({"tracks": [{"records": [{"minutes": "4.5"}]}]})") << trk
        << QJsonObject{{QStringLiteral("tracks[0].records[0].minutes"), QStringLiteral("4")}}
        << QStringLiteral("tracks[0].records[0].minutes: stored as \"4\"\n");
    // The text is not read as hexadecimal 16: it counts as 0, and the report tells the user so.
    QTest::newRow("trk minutes that are no number")
        << trk << trk << QByteArray(R"({"tracks": [{"records": [{"minutes": "0x10"}]}]})") << trk
        << QJsonObject{{QStringLiteral("tracks[0].records[0].minutes"), QStringLiteral("0")}}
        << QStringLiteral("tracks[0].records[0].minutes: stored as \"0\"\n");

    const QString rpl = QStringLiteral("replay.rpl");
    // 31 characters are stored, of which the record reads 15 back.
    QTest::newRow("rpl car of 40 characters")
        << rpl << rpl << "{\"car\": \"" + QByteArray(40, 'c') + "\"}" << rpl
        << QJsonObject{{QStringLiteral("car"), QString(15, u'c')}}
        << QStringLiteral("car: cut to 31 characters\n");
    // No report, although the record shows only 15 characters: reports compare the given text with
    // what is stored, not with what is read back.
    QTest::newRow("rpl car of 31 characters, all stored")
        << rpl << rpl << "{\"car\": \"" + QByteArray(31, 'c') + "\"}" << rpl
        << QJsonObject{{QStringLiteral("car"), QString(15, u'c')}} << QString();
    // The two escaped bytes are one letter in UTF-8, so the text has 31 characters and nothing is
    // cut. The letter becomes a question mark, hence "stored as"; it is the 31st and lies behind
    // the 15 that the record shows.
    QTest::newRow("rpl car of 31 characters, the code page lacks the last")
        << rpl << rpl << "{\"car\": \"" + QByteArray(30, 'c') + "\xD0\x96\"}" << rpl
        << QJsonObject{{QStringLiteral("car"), QString(15, u'c')}}
        << QStringLiteral("car: stored as \"") + QString(30, u'c') + QStringLiteral("?\"\n");
    // One run covers a number, a list, an option and a text; the {} skips the first record.
    QTest::newRow("rpl boxes, list and option")
        << rpl << rpl << QByteArray(R"({"laps": 7, "track": "Alps", "direction": "rewind",
                          "records": [{}, {"car": "Other car"}]})")
        << rpl
        << QJsonObject{{QStringLiteral("laps"), 7},
                       {QStringLiteral("track"), QStringLiteral("Alps")},
                       {QStringLiteral("direction"), QStringLiteral("rewind")},
                       {QStringLiteral("records[1].car"), QStringLiteral("Other car")}}
        << QString();

    // The sample holds picture 3 and is named after it; under another name it is renamed.
    const QString sav = QStringLiteral("3Ace.sav");
    const QString savFremd = QStringLiteral("0Ace.sav");
    // 5000000000 lies above 4294967295, the largest unsigned 32-bit number, and is limited to it.
    // A limited number is reported as stored, not as cut.
    QTest::newRow("sav money limited")
        << sav << sav << QByteArray(R"({"money": 5000000000})") << sav
        << QJsonObject{{QStringLiteral("money"), 4294967295LL}}
        << QStringLiteral("money: stored as 4294967295\n");
    // The leading digit of the file name is the picture, so picture 5 turns "3Ace.sav" into
    // "5Ace.sav". The progress alone would not touch the name.
    QTest::newRow("sav progress and picture rename the file")
        << sav << sav << QByteArray(R"({"progress": 34, "picture": 5})")
        << QStringLiteral("5Ace.sav")
        << QJsonObject{{QStringLiteral("progress"), 34}, {QStringLiteral("picture"), 5}}
        << QStringLiteral("As the name and the picture of the profile has changed, the file will "
                          "not be saved under the orginal filename \"3Ace.sav\" , it will saved "
                          "under \"5Ace.sav\".\n");
    // The file starts as "0Ace.sav" while its contents say picture 3, so both parts of the name
    // change. The new file name is built from the cut text, "Longerna", and the report on the
    // rename comes before the one on the cut.
    QTest::newRow("sav name cut")
        << sav << savFremd << QByteArray(R"({"name": "Longername"})")
        << QStringLiteral("3Longerna.sav")
        << QJsonObject{{QStringLiteral("name"), QStringLiteral("Longerna")}}
        << QStringLiteral("As the name and the picture of the profile has changed, the file will "
                          "not be saved under the orginal filename \"0Ace.sav\" , it will saved "
                          "under \"3Longerna.sav\".\nname: cut to 8 characters\n");

    const QString sim = QStringLiteral("roadster.sim");
    // The list is 12.5 at index 0, twenty times 0.5 at 1 to 20, and 99.5 at 21. The checks take
    // the first point, the last 0.5 and the last point, so a shift by one would show.
    QTest::newRow("sim boxes and a curve point behind the scroll bar")
        << sim << sim
        << QByteArray(R"({"mass": 1234.5, "gear1": 2.75, "acceleration": [12.5, )") +
               QByteArray("0.5, ").repeated(20) + "99.5]}"
        << sim
        << QJsonObject{{QStringLiteral("mass"), 1234.5},
                       {QStringLiteral("gear1"), 2.75},
                       {QStringLiteral("acceleration[0]"), 12.5},
                       {QStringLiteral("acceleration[20]"), 0.5},
                       {QStringLiteral("acceleration[21]"), 99.5}}
        << QString();
    QTest::newRow("sim null and {} skip points of the curve")
        << sim << sim << QByteArray(R"({"acceleration": [null, {}, 99.5]})") << sim
        << QJsonObject{{QStringLiteral("acceleration[2]"), 99.5}} << QString();
    QTest::newRow("sim mass of -0, as typing -0 stores it")
        << sim << sim << QByteArray(R"({"mass": -0.0})") << sim
        << QJsonObject{{QStringLiteral("mass"), -0.0}} << QString();
}

void TestAnwenden::aendern()
{
    QFETCH(QString, beispielname);
    QFETCH(QString, name);
    QFETCH(QByteArray, aenderungen);
    QFETCH(QString, neuerName);
    QFETCH(QJsonObject, erwartet);
    QFETCH(QString, meldungen);

    QTemporaryDir heim;
    const QString pfad = heim.filePath(name);
    schreiben(pfad, beispiel(beispielname));
    // Only copies with this suffix are counted, before and after the run. On Windows the backup
    // folder is shared with the user's other runs, so it need not be empty at the start and only
    // the growth says anything.
    const QStringList kopienArt{QLatin1String("*.") + QFileInfo(name).suffix()};
    const qsizetype kopienVorher =
        QDir(Programmlauf::sicherungsordner(heim)).entryList(kopienArt, QDir::Files).size();

    const Programmlauf lauf = anwenden(heim, pfad, aenderungen);
    QCOMPARE(lauf.fehler, meldungen);
    QCOMPARE(lauf.code, 0);
    const QString neuerPfad = heim.filePath(neuerName);
    // A renamed profile must not leave its old file behind, and a file that keeps its name must
    // still be there.
    QCOMPARE(QFile::exists(pfad), pfad == neuerPfad);
    const QJsonObject nachher = auszug(heim, neuerPfad);
    // Only the listed keys are compared. The sign check below matters for numbers alone: a text
    // converts to 0 on both sides and passes.
    for (auto it = erwartet.begin(); it != erwartet.end(); ++it) {
        QCOMPARE(wertBei(nachher, it.key()), it.value());
        // JSON compares -0 and +0 equal; the file does not.
        QCOMPARE(std::signbit(wertBei(nachher, it.key()).toDouble()),
                 std::signbit(it.value().toDouble()));
    }
    // Saved as Save saves: with a copy of the file as it was.
    QVERIFY(QDir(Programmlauf::sicherungsordner(heim)).entryList(kopienArt, QDir::Files).size() >
            kopienVorher);
}

// A change rewrites the bytes of its field and no others, though --apply passes the pages
// before it and the window stores every page it leaves: untouched times keep their bytes.
void TestAnwenden::nurDasFeld_data()
{
    // Streamed values must have exactly the type of their column, which is why plain offsets are
    // written as qint64(100). `feld` holds the bytes expected at `offset`.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QByteArray>("aenderungen");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("feld");

    // namenOffset counts from 1 and the JSON lists from 0, so track 14, record 1 is
    // tracks[13].records[0]. The length 4 takes in the closing zero; whatever an older, longer
    // name left behind it must stay.
    QTest::newRow("trk holder on the last track")
        << QStringLiteral("brevanto.trk") << beispiel(QStringLiteral("brevanto.trk"))
        << "{\"tracks\": [" + leereEintraege(13) + R"({"records": [{"holder": "Zed"}]}]})"
        << Rekordlayout::namenOffset(14, 1) << QByteArray("Zed\0", 4);

    // Bytes the window shows but cannot store as they are: a direction with stale high bytes,
    // a stale fourth byte of a time and a second time table that differs from the first.
    QByteArray rpl = beispiel(QStringLiteral("replay.rpl"));
    // The first byte of the direction keeps its value, and only the three after it are made stale.
    rpl.replace(Replaylayout::RichtungOffset + 1, 3, QByteArray("\x21\x22\x23"));
    rpl.replace(Replaylayout::ZweiteZeitenOffset, 32, QByteArray(32, '\xEE'));
    rpl[Replaylayout::ErsteZeitenOffset + 3] = '\x55';
    QTest::newRow("rpl laps") << QStringLiteral("a.rpl") << rpl << QByteArray(R"({"laps": 7})")
                              << Replaylayout::RundenOffset << QByteArray("\7", 1);

    // The file can hold a negative zero, and is given one where asked, in any JSON spelling.
    const QByteArray sim = beispiel(QStringLiteral("roadster.sim"));
    // A negative zero in a single is the sign bit alone, so the last byte in little-endian order
    // is 0x80. The explicit length is needed because the literal begins with zero bytes. Written
    // without a fraction, -0 is easily read as a whole number, which would lose the sign.
    QTest::newRow("sim neutral of -0")
        << QStringLiteral("a.sim") << sim << QByteArray(R"({"neutral": -0})") << qint64(100)
        << QByteArray("\0\0\0\x80", 4);
    QTest::newRow("sim neutral of -0.0e3")
        << QStringLiteral("a.sim") << sim << QByteArray(R"({"neutral": -0.0e3})") << qint64(100)
        << QByteArray("\0\0\0\x80", 4);
    // A whole number has no negative zero, so the gears become a plain 0 byte. The neutral value
    // is given as 0 in the same run and must keep its bytes: the minus of one key may not reach
    // another.
    QTest::newRow("sim gears of -0, a whole number")
        << QStringLiteral("a.sim") << sim << QByteArray(R"({"gears": -0, "neutral": 0})")
        << qint64(80) << QByteArray("\0", 1);
    // With a byte order mark, as editors on Windows save UTF-8.
    QTest::newRow("trk holder after a byte order mark")
        << QStringLiteral("a.trk") << beispiel(QStringLiteral("brevanto.trk"))
        << QByteArray("\xEF\xBB\xBF{\"tracks\": [{\"records\": [{\"holder\": \"Zed\"}]}]}")
        << Rekordlayout::namenOffset(1, 1) << QByteArray("Zed\0", 4);
}

void TestAnwenden::nurDasFeld()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QByteArray, aenderungen);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, feld);

    QTemporaryDir heim;
    const QString pfad = heim.filePath(name);
    schreiben(pfad, inhalt);
    const Programmlauf lauf = anwenden(heim, pfad, aenderungen);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QByteArray erwartet = inhalt;
    // Old and new bytes have the same length, so the size stays and every byte outside the field
    // must be equal.
    erwartet.replace(offset, feld.size(), feld);
    QCOMPARE(Testumgebung::dateiLesen(pfad), erwartet);
}

void TestAnwenden::profilautos_data()
{
    // Rows for `profilautos` further down: the long name given to cars[1], the one the record must
    // then show, and the report expected for it.
    QTest::addColumn<QString>("langerName");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("meldung");

    // The window edits year and model apart: the first three characters, "'77", are the year, and
    // the rest is the model.
    QTest::newRow("year and model")
        << QStringLiteral("'77 Renamed") << QStringLiteral("'77 Renamed") << QString();
    // The year box takes three characters: an emoji among them is one, stored as one "?".
    QTest::newRow("emoji in the year")
        << QStringLiteral("'7\U0001F600 Renamed") << QStringLiteral("'7? Renamed")
        << QStringLiteral("cars[1].longName: stored as \"'7? Renamed\"\n");
}

// Every catalogue row can be ticked: where rows share a long name, by their place among them.
void TestAnwenden::katalogGleicheNamen()
{
    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("3Ace.sav"));
    schreiben(pfad, beispiel(QStringLiteral("3Ace.sav")));
    // The number of own cars decides where catalogue cars may begin in the list of changes.
    const QJsonArray vorher = auszug(heim, pfad).value(QStringLiteral("cars")).toArray();
    // Row 62 of the catalogue has the long name of row 61.
    const QString name = QString::fromUtf8(Katalog::Tabelle[61].langerName);
    // Guards the premise: if the table is reordered, this fails first instead of the checks below.
    QCOMPARE(name, QString::fromUtf8(Katalog::Tabelle[60].langerName));

    QJsonArray autos;
    // One empty entry for each own car keeps them all and moves the next entries behind them.
    for (int i = 0; i < vorher.size(); ++i)
        autos.append(QJsonObject{});
    // Place 2 is asked for before place 1, so the place given has to pick the row, not the order
    // of the entries.
    autos.append(QJsonObject{{QStringLiteral("longName"), name},
                             {QStringLiteral("occurrence"), 2},
                             {QStringLiteral("owned"), true}});
    autos.append(QJsonObject{{QStringLiteral("longName"), name},
                             {QStringLiteral("occurrence"), 1},
                             {QStringLiteral("owned"), true}});
    const Programmlauf lauf =
        anwenden(heim, pfad, QJsonDocument(QJsonObject{{QStringLiteral("cars"), autos}}).toJson());
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);

    const QJsonArray nachher = auszug(heim, pfad).value(QStringLiteral("cars")).toArray();
    QCOMPARE(nachher.size(), vorher.size() + 2);
    // Both new cars stand behind the own ones, which keep their positions.
    QCOMPARE(nachher[vorher.size()][QStringLiteral("longName")], QJsonValue(name));
    QCOMPARE(nachher[vorher.size() + 1][QStringLiteral("longName")], QJsonValue(name));
    // The two are the catalogue's two different cars.
    QVERIFY(nachher[vorher.size()] != nachher[vorher.size() + 1]);
}

// Every pair of catalogue rows that share a long name, the three texts too or not: both rows
// can be added, in one run by their places among the rows of that name, or one after the
// other, where the second run sees only the row left.
void TestAnwenden::katalogJedeZeile_data()
{
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("zweite");
    QTest::addColumn<bool>("nacheinander");
    // Counts the pairs so that the test cannot pass on a table without shared names.
    int paare = 0;
    // Each pair comes up once, with the smaller index first, and the names are compared by their
    // bytes. The row names count from 1 as the catalogue does: indexes 60 and 61 are "rows 61 and
    // 62".
    for (int i = 0; i < Katalog::Zeilenzahl; ++i)
        for (int j = i + 1; j < Katalog::Zeilenzahl; ++j)
            if (QByteArrayView(Katalog::Tabelle[i].langerName) ==
                QByteArrayView(Katalog::Tabelle[j].langerName)) {
                ++paare;
                for (const bool nacheinander : {false, true})
                    QTest::addRow("rows %d and %d, %s", i + 1, j + 1,
                                  nacheinander ? "one after the other" : "in one run")
                        << i << j << nacheinander;
            }
    QVERIFY(paare > 0);
}

void TestAnwenden::katalogJedeZeile()
{
    QFETCH(int, erste);
    QFETCH(int, zweite);
    QFETCH(bool, nacheinander);
    const QString name = QString::fromUtf8(Katalog::Tabelle[erste].langerName);
    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("3Ace.sav"));
    schreiben(pfad, beispiel(QStringLiteral("3Ace.sav")));
    const qsizetype eigene = auszug(heim, pfad).value(QStringLiteral("cars")).toArray().size();
    // Taken before any run, for the check of the length at the end.
    const qint64 groesse = QFileInfo(pfad).size();

    // One run that leaves the first `davor` cars alone and ticks a car called `name` for each
    // place in `vorkommen`. Place 0 means that the key "occurrence" is left out. A failed check in
    // here only leaves this lambda.
    const auto ankreuzen = [&](qsizetype davor, const QList<int>& vorkommen) {
        QJsonArray autos;
        for (qsizetype i = 0; i < davor; ++i)
            autos.append(QJsonObject{});
        for (const int v : vorkommen) {
            QJsonObject auto_{{QStringLiteral("longName"), name}, {QStringLiteral("owned"), true}};
            if (v > 0) auto_.insert(QStringLiteral("occurrence"), v);
            autos.append(auto_);
        }
        const Programmlauf lauf = anwenden(
            heim, pfad, QJsonDocument(QJsonObject{{QStringLiteral("cars"), autos}}).toJson());
        QCOMPARE(lauf.fehler, QString());
        QCOMPARE(lauf.code, 0);
    };
    if (nacheinander) {
        // The first run makes the car one of the profile's own, so the second has to skip one
        // entry more. It needs no place: only one row of that name is left to add, while with two
        // left the program would ask for one.
        ankreuzen(eigene, {1});
        ankreuzen(eigene + 1, {0});
    } else {
        // Places 1 and 2 stand for `erste` and `zweite`, which holds as long as no three rows
        // share a name.
        ankreuzen(eigene, {1, 2});
    }

    const QJsonArray nachher = auszug(heim, pfad).value(QStringLiteral("cars")).toArray();
    QCOMPARE(nachher.size(), eigene + 2);
    // The cars are expected in the order in which they were added, directly behind the own ones.
    for (const auto& [stelle, zeile] : {std::pair{eigene, erste}, std::pair{eigene + 1, zweite}}) {
        const QJsonObject a = nachher[stelle].toObject();
        QCOMPARE(a.value(QStringLiteral("longName")).toString(), name);
        QCOMPARE(a.value(QStringLiteral("textures")).toString(),
                 QString::fromUtf8(Katalog::Tabelle[zeile].texturen));
    }
    // Two records were added, each row's own.
    const auto laenge = [](int zeile) {
        // `ende` is the last byte of the record, not the one after it: a record from 10 to 19 has
        // 19 - 10 + 1 = 10 bytes.
        return qint64(Katalog::Tabelle[zeile].ende - Katalog::Tabelle[zeile].start + 1);
    };
    // The file grows by exactly these two records, so nothing was lost, doubled or padded.
    QCOMPARE(QFileInfo(pfad).size(), groesse + laenge(erste) + laenge(zweite));
}

// A profile's own car unticked and another one's texts changed through the edit dialog; a
// catalogue car ticked by its long name.
void TestAnwenden::profilautos()
{
    QFETCH(QString, langerName);
    QFETCH(QString, gespeichert);
    QFETCH(QString, meldung);

    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("3Ace.sav"));
    schreiben(pfad, beispiel(QStringLiteral("3Ace.sav")));
    const QJsonArray vorher = auszug(heim, pfad).value(QStringLiteral("cars")).toArray();
    // One own car is unticked and a second one edited, so the sample needs both.
    QVERIFY(vorher.size() >= 2);

    QJsonArray autos;
    // Unticking takes the car out of the profile, so the cars after it move up by one in the new
    // record.
    autos.append(QJsonObject{{QStringLiteral("owned"), false}});
    // The short name has 30 characters, of which 24 fit; the cut text is expected below.
    autos.append(
        QJsonObject{{QStringLiteral("shortName"), QStringLiteral("A short name of thirty chars..")},
                    {QStringLiteral("longName"), langerName}});
    for (int i = 2; i < vorher.size(); ++i)
        autos.append(QJsonObject{});
    // No place is given, so the long name of this row has to be unique among the catalogue cars
    // still to be added.
    const QString katalogauto = QString::fromUtf8(Katalog::Tabelle[5].langerName);
    autos.append(
        QJsonObject{{QStringLiteral("longName"), katalogauto}, {QStringLiteral("owned"), true}});
    const Programmlauf lauf =
        anwenden(heim, pfad, QJsonDocument(QJsonObject{{QStringLiteral("cars"), autos}}).toJson());
    // The report on the long name comes first, although the short one is set first above. The
    // index is the position in the changes, 1, even though car 0 goes away in the same run.
    QCOMPARE(lauf.fehler, meldung + QStringLiteral("cars[1].shortName: cut to 24 characters\n"));
    QCOMPARE(lauf.code, 0);

    const QJsonArray nachher = auszug(heim, pfad).value(QStringLiteral("cars")).toArray();
    // One car left and one came, so the number stays the same.
    QCOMPARE(nachher.size(), vorher.size());
    // Copied from the old record with two texts replaced, so any other key of the car that changed
    // would show up.
    QJsonObject bearbeitet = vorher[1].toObject();
    bearbeitet[QStringLiteral("shortName")] = QStringLiteral("A short name of thirty c");
    bearbeitet[QStringLiteral("longName")] = gespeichert;
    QCOMPARE(nachher[0].toObject(), bearbeitet);
    // The car that was at 2 is now at 1 and so on; the new one follows at the end.
    for (int i = 2; i < vorher.size(); ++i)
        QCOMPARE(nachher[i - 1], vorher[i]);
    QCOMPARE(nachher.last()[QStringLiteral("longName")], QJsonValue(katalogauto));
}

// Bad changes and refused files: a message naming the key or position, exit 1, nothing written.
void TestAnwenden::abgelehnt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QByteArray>("aenderungen");
    // A part of standard error is enough here, unlike in `aendern`, where the whole text counts.
    QTest::addColumn<QString>("meldung");

    const QString trk = QStringLiteral("brevanto.trk");
    const QByteArray trkInhalt = beispiel(trk);
    // Shortens the rows that work on the unchanged records sample.
    const auto zeile = [&](const char* name, const QByteArray& aenderungen,
                           const QString& meldung) {
        QTest::newRow(name) << trk << trkInhalt << aenderungen << meldung;
    };
    zeile("malformed JSON", "{\"tracks\": [",
          QStringLiteral("changes.json: malformed JSON at character"));
    zeile("not an object", "[]", QStringLiteral("changes.json: expected a JSON object"));
    zeile("raw tab in a string", "{\"tracks\": [{\"records\": [{\"holder\": \"a\tb\"}]}]}",
          QStringLiteral("changes.json: malformed JSON at character 38: a control character "
                         "inside a string must be escaped"));
    // The position counts from 0: the brace, the quote and "tra" take 0 to 4, so the line feed is
    // character 5.
    zeile("raw line feed in a key", "{\"tra\ncks\": []}",
          QStringLiteral("changes.json: malformed JSON at character 5: a control character "
                         "inside a string must be escaped"));
    zeile("unknown key", R"({"colour": 1})", QStringLiteral("colour: unknown key"));
    zeile("unknown key in a list", R"({"tracks": [{"records": [{"driver": "x"}]}]})",
          QStringLiteral("tracks[0].records[0].driver: unknown key"));
    zeile("wrong type", R"({"tracks": [{}, {}, {"records": [{"holder": 5}]}]})",
          QStringLiteral("tracks[2].records[0].holder: expected a string"));
    zeile("object for a list", R"({"tracks": {}})", QStringLiteral("tracks: expected a list"));
    zeile("other kind", R"({"kind": "rpl"})",
          QStringLiteral("kind: \"rpl\" is not the kind of FILE, which is \"trk\""));
    // 14 empty entries fill the indexes 0 to 13, so the last {} stands at 14. It asks for no
    // change and is refused all the same.
    zeile("position out of range", "{\"tracks\": [" + leereEintraege(14) + "{}]}",
          QStringLiteral("tracks[14]: no such position, the list has 14"));
    // The message gives the present value.
    zeile("value shown but not edited", R"({"tracks": [{"number": 2}]})",
          QStringLiteral("tracks[0].number: cannot be changed, it is 1"));
    // The holder alone would be accepted, but the changes are taken as a whole and the file must
    // stay as it was. A null is no text here, though it may skip a position in a list.
    zeile("a good change does not pass a bad one",
          R"({"tracks": [{"records": [{"holder": "Fine", "car": null}]}]})",
          QStringLiteral("tracks[0].records[0].car: expected a string"));

    const QString sav = QStringLiteral("3Ace.sav");
    // The neighbour of an accepted value: `aendern_data` stores 34.
    QTest::newRow("progress past the list")
        << sav << beispiel(sav) << QByteArray(R"({"progress": 35})")
        << QStringLiteral("progress: the window's list has no item for 35");
    QTest::newRow("picture that has no option")
        << sav << beispiel(sav) << QByteArray(R"({"picture": 9})")
        << QStringLiteral("picture: the window has no place for 9");
    QTest::newRow("half a picture") << sav << beispiel(sav) << QByteArray(R"({"picture": 1.5})")
                                    << QStringLiteral("picture: expected a whole number");
    // The three empty entries stand for the sample's three own cars, so index 3 is the first that
    // names a catalogue car. The rows below rely on the same count.
    QTest::newRow("catalogue car unknown")
        << sav << beispiel(sav)
        << QByteArray(R"({"cars": [{}, {}, {}, {"longName": "No such car", "owned": true}]})")
        << QStringLiteral("cars[3].owned: the window's list has no item for \"No such car\"");
    // A catalogue car is picked by its long name, but "owned" has to say what to do with it.
    QTest::newRow("catalogue car without its tick")
        << sav << beispiel(sav)
        << QByteArray(R"({"cars": [{}, {}, {}, {"longName": "No such car"}]})")
        << QStringLiteral("cars[3].owned: expected true or false");
    // The table's bytes go into the JSON between quotes as they are, so this name must hold
    // nothing that JSON wants escaped.
    const QByteArray doppelt = Katalog::Tabelle[61].langerName;
    QTest::newRow("catalogue car of a name two rows share")
        << sav << beispiel(sav)
        << R"({"cars": [{}, {}, {}, {"longName": ")" + doppelt + R"(", "owned": true}]})"
        << QStringLiteral("cars[3].owned: 2 catalogue cars are named \"") +
               QString::fromUtf8(doppelt) + QStringLiteral("\": give \"occurrence\" from 1 to 2");
    // The two entries contradict each other, true and then false. The message names both
    // positions, the later one first.
    QTest::newRow("the same catalogue car twice")
        << sav << beispiel(sav)
        << R"({"cars": [{}, {}, {}, {"longName": ")" + doppelt +
               R"(", "occurrence": 2, "owned": true}, {"longName": ")" + doppelt +
               R"(", "occurrence": 2, "owned": false}]})"
        << QStringLiteral("cars[4]: names the same catalogue car as cars[3]");
    // 4294967297 is 2^32 + 1: cut to 32 bits it would be 1 and quietly tick the first car of that
    // name.
    QTest::newRow("catalogue car at place 2^32 + 1")
        << sav << beispiel(sav)
        << R"({"cars": [{}, {}, {}, {"longName": ")" + doppelt +
               R"(", "occurrence": 4294967297, "owned": true}]})"
        << QStringLiteral("cars[3].owned: the window's list has no item for \"") +
               QString::fromUtf8(doppelt) + u'"';
    // 2147483648 is one more than a signed 32-bit number holds and would turn negative in one.
    QTest::newRow("catalogue car at place 2^31")
        << sav << beispiel(sav)
        << R"({"cars": [{}, {}, {}, {"longName": ")" + doppelt +
               R"(", "occurrence": 2147483648, "owned": true}]})"
        << QStringLiteral("cars[3].owned: the window's list has no item for \"") +
               QString::fromUtf8(doppelt) + u'"';
    // Places count from 1, so 0 is refused as a value of its own key, before any car is looked
    // for.
    QTest::newRow("catalogue car at place 0")
        << sav << beispiel(sav)
        << R"({"cars": [{}, {}, {}, {"longName": ")" + doppelt +
               R"(", "occurrence": 0, "owned": true}]})"
        << QStringLiteral("cars[3].occurrence: expected a whole number from 1");
    // "Жук" has no letter in Windows-1252, the code page here and on most Windows systems.
    QTest::newRow("name the code page cannot hold")
        << sav << beispiel(sav) << QByteArray("{\"name\": \"\xD0\x96\xD1\x83\xD0\xBA\"}")
        << QStringLiteral("can not be saved: name: the profile name \"") +
               QString::fromUtf8("\xD0\x96\xD1\x83\xD0\xBA") +
               QStringLiteral("\" would be stored empty");
    QTest::newRow("name of nothing a file name can hold")
        << sav << beispiel(sav) << QByteArray(R"({"name": " ?*. "})")
        << QStringLiteral(
               "can not be saved: name: the profile name \" ?*. \" would be stored empty");
    // With picture 3 and the name "Ace" this profile belongs in "3Ace.sav", which `abgelehnt` has
    // filled with another one. The save has to stop instead of replacing it.
    QTest::newRow("name of another profile")
        << QStringLiteral("3Bob.sav") << beispiel(sav) << QByteArray(R"({"name": "Ace"})")
        << QStringLiteral("The File ");

    const QString rpl = QStringLiteral("replay.rpl");
    // A value without its option has "no place" in the window, one missing from a list "no item",
    // as in the next row.
    QTest::newRow("direction with no option")
        << rpl << beispiel(rpl) << QByteArray(R"({"direction": "sideways"})")
        << QStringLiteral("direction: the window has no place for \"sideways\"");
    QTest::newRow("unknown track")
        << rpl << beispiel(rpl) << QByteArray(R"({"track": "Nowhere"})")
        << QStringLiteral("track: the window's list has no item for \"Nowhere\"");

    QByteArray sim = beispiel(QStringLiteral("roadster.sim"));
    // Only the row with the refused file uses this altered copy; the other rows read the sample
    // afresh.
    sim[SimDatei::Pruefbyte] = 1;
    // 3.5e38 is an ordinary number in JSON, but it lies above the largest single and would become
    // infinity there.
    QTest::newRow("gear ratio beyond a single")
        << QStringLiteral("roadster.sim") << beispiel(QStringLiteral("roadster.sim"))
        << QByteArray(R"({"gear1": 3.5e38})")
        << QStringLiteral("gear1: cannot be stored: a single holds no number beyond "
                          "3.4028235e38");
    QTest::newRow("gear the window has disabled")
        << QStringLiteral("roadster.sim") << beispiel(QStringLiteral("roadster.sim"))
        << QByteArray(R"({"gear6": 2.5})")
        << QStringLiteral("gear6: the window does not let it be changed now");
    // The byte takes eleven gears, but the editor's reader refuses more than ten: the window
    // does not store them.
    QTest::newRow("gears the file cannot have")
        << QStringLiteral("roadster.sim") << beispiel(QStringLiteral("roadster.sim"))
        << QByteArray(R"({"gears": 11})")
        << QStringLiteral("can not be saved: gears: the gear count must be from 0 to 10");
    QTest::newRow("file the window refuses")
        << QStringLiteral("roadster.sim") << sim << QByteArray(R"({"mass": 1})")
        << QStringLiteral("This is no orginal Brevanto GT File!");
    // The changes are empty, so it is the file alone that is refused.
    QTest::newRow("unknown kind") << QStringLiteral("notes.txt") << QByteArray("text")
                                  << QByteArray("{}") << QStringLiteral("Unknow File Type!");
}

void TestAnwenden::abgelehnt()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QByteArray, aenderungen);
    QFETCH(QString, meldung);

    QTemporaryDir heim;
    const QString pfad = heim.filePath(name);
    schreiben(pfad, inhalt);
    // A profile whose name the change would take.
    const QString anderes = heim.filePath(QStringLiteral("3Ace.sav"));
    // Written only for the row about a taken name. In the rows that use the sample's own name
    // `anderes` is the file under test itself, hence the comparisons of the two paths below.
    if (name == QLatin1String("3Bob.sav")) schreiben(anderes, "another profile");

    const Programmlauf lauf = anwenden(heim, pfad, aenderungen);
    QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    // A refusal is an ordinary end of the program; a crash or a run out of time would show as -1.
    QCOMPARE(lauf.code, 1);
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
    if (QFile::exists(anderes) && pfad != anderes)
        QCOMPARE(Testumgebung::dateiLesen(anderes), "another profile");
    // The file and changes.json make two, the other profile makes three. Folders are not counted,
    // so settings and data do not matter, but a temporary file left beside the original would.
    QCOMPARE(QDir(heim.path()).entryList(QDir::Files).size(),
             QFile::exists(anderes) && pfad != anderes ? 3 : 2);
}

// The Open dialog's last folder is the user's: a run of --apply does not move it.
void TestAnwenden::letzterOrdnerBleibt()
{
    QTemporaryDir heim;
    const QString sim = heim.filePath(QStringLiteral("a.sim"));
    schreiben(sim, beispiel(QStringLiteral("roadster.sim")));
    const Programmlauf lauf = anwenden(heim, sim, R"({"mass": 1111})");
    // The change has to succeed, or the settings would say nothing about a finished run.
    QCOMPARE(lauf.code, 0);
    // `Programmlauf` points the settings folder into `heim`. If the run wrote no settings at all,
    // the loop has nothing to check and the test passes, which is right: no folder was remembered.
    QDirIterator einstellungen(heim.filePath(QStringLiteral("config")), QDir::Files,
                               QDirIterator::Subdirectories);
    while (einstellungen.hasNext()) {
        const QString datei = einstellungen.next();
        QVERIFY2(!Testumgebung::dateiLesen(datei).contains("Verzeichnis"), qPrintable(datei));
    }
}

void TestAnwenden::gehalten_data()
{
    // How the other program shares the file it holds (Testumgebung::Offengehalten::Teilen).
    QTest::addColumn<int>("teilen");
    // Not even readable: the save the caller asked for is what failed.
    QTest::newRow("held without sharing") << 0;
    // Readable, but not to be replaced while it is open.
    QTest::newRow("held with read, write and delete sharing") << 3;
}

// A file the game holds open: --apply says what the window's Save says, and leaves it.
void TestAnwenden::gehalten()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows keeps a file that another program holds open from being replaced");
#else
    QFETCH(int, teilen);
    QTemporaryDir heim;
    const QString pfad = heim.filePath(QStringLiteral("brevanto.trk"));
    const QByteArray inhalt = beispiel(QStringLiteral("brevanto.trk"));
    schreiben(pfad, inhalt);
    Programmlauf lauf;
    {
        // Holds the file only to the end of this block. It has to be let go before the bytes are
        // compared, because without sharing the test itself could not read them.
        const Testumgebung::Offengehalten spiel(pfad, Testumgebung::Offengehalten::Teilen(teilen));
        // If the file were not really held, the run would save it and the failure would point to
        // the wrong place.
        QVERIFY(spiel.offen());
        lauf = anwenden(heim, pfad, R"({"tracks": [{"records": [{"holder": "Zed"}]}]})");
    }
    QCOMPARE(lauf.code, 1);
    // The text is the same for both ways of sharing, and the path is shown with the system's own
    // separators.
    QCOMPARE(lauf.fehler, QStringLiteral("The File \"") + QDir::toNativeSeparators(pfad) +
                              QStringLiteral("\"can not be saved: it is in use by another program "
                                             "(is the game running?). Close it and save again.\n"));
    QCOMPARE(Testumgebung::dateiLesen(pfad), inhalt);
#endif
}
