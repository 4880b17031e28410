/*
 * Checks what an open window does when another process writes, replaces or deletes its file: a
 * notice appears, and the player reloads, merges or ignores. Most cases take their rows from
 * arten() and follow one path: the sample is opened from a temporary folder, the player's edit is
 * made, a second process writes the game's version, and the case waits for the notice before it
 * clicks. The open file's image and path are globals in Daten, so a case holds one window, and
 * cleanup() closes what is left. abgleichPlanen() needs no window and tests the merge plan on bare
 * JSON records.
 */
#include "tst_Platte.h"

#include "Dialoghilfe.h"
#include "Profilbau.h"
#include "Testumgebung.h"
#include "app/cli/Aenderungen.h"
#include "app/cli/Aenderungslauf.h"
#include "app/files/Abgleich.h"
#include "app/files/Dispatch.h"
#include "app/files/Einstellungen.h"
#include "app/files/Plattenwache.h"
#include "app/files/Sicherungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/PlattenLeiste.h"
#include "app/frame/Plattenabgleich.h"
#include "base/Daten.h"
#include "base/Editorfenster.h"
#include "base/Vergleich.h"
#include "base/Verlauf.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

// Long enough for a write, its rest and the notice, under Wine too.
constexpr int Warten = 10000;

// The profile is built in code, the other samples come from the program's resources. A name that
// is not there gives an empty array and no failure at this point.
QByteArray beispiel(const QString& name)
{
    if (name == u"3Ace.sav"_s) return Profilbau::beispielprofil();
    QFile datei(u":/beispiele/"_s + name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Looks the kind up by the lower-case suffix. It returns a reference, so it has no value for an
// unknown suffix and stops the program instead.
const Dateiart& artVon(const QString& name)
{
    const Dateiart* art = Dispatch::suchen(Dispatch::tabelle(), QFileInfo(name).suffix().toLower());
    QTEST_ASSERT(art);
    return *art;
}

// The record --dump prints for these bytes; the image of an open window stays as it is.
QJsonObject auszug(const QString& name, const QByteArray& bytes)
{
    const Ergebnis<Vergleich::Stand> stand = Vergleich::ausBytes(bytes, name, artVon(name).auszug);
    // Bytes that cannot be read give an empty record. wertBei() then finds an undefined value, and
    // the comparison in the test fails without a crash.
    return stand ? stand->auszug->felder() : QJsonObject();
}

// The value at a key as --dump and --diff name it: "tracks[1].records[0].holder".
QJsonValue wertBei(const QJsonObject& satz, const QString& schluessel)
{
    // Walks down one part at a time. A missing key or an index past the end gives an undefined
    // value, which the next step turns into an empty object, so a wrong path ends undefined.
    QJsonValue wert = satz;
    for (const QString& teil : schluessel.split(u'.')) {
        const qsizetype klammer = teil.indexOf(u'[');
        wert = wert.toObject().value(klammer < 0 ? teil : teil.left(klammer));
        // For "tracks[1]" the bracket is at 6: left(6) is the key "tracks", mid(7) is "1]", and
        // without its last character the index 1 remains. A part can hold one index, at its end.
        if (klammer >= 0) wert = wert.toArray().at(teil.mid(klammer + 1).chopped(1).toInt());
    }
    return wert;
}

// The game's version of a sample: the changes made by the editor's own --apply, on a copy.
QByteArray spielfassung(const QString& name, const QJsonObject& aenderungen)
{
    QTemporaryDir ordner;
    const QString pfad = Testumgebung::dateiAnlegen(ordner, name, beispiel(name));
    const QString liste =
        Testumgebung::dateiAnlegen(ordner, u"changes.json"_s, QJsonDocument(aenderungen).toJson());
    QString fehler;
    QTextStream strom(&fehler);
    const int status = Aenderungslauf::anwenden(liste, pfad, strom);
    // This function returns bytes, so QVERIFY, which returns without a value, cannot stand here.
    // The assertion ends the run with the messages --apply wrote.
    QTEST_ASSERT_X(status == 0, "spielfassung", qPrintable(fehler));
    // The bytes are read into memory before the temporary folder goes away with this scope.
    return Testumgebung::dateiLesen(pfad);
}

// A second process writes the file as the game does.
void spielSchreibt(const QString& art, const QByteArray& bytes, const QString& ziel)
{
    // The folder has to outlive the writer, which reads its source from it; waiting for the
    // process below sees to that.
    QTemporaryDir ordner;
    const QString quelle = Testumgebung::dateiAnlegen(ordner, u"game.bin"_s, bytes);
    QProcess schreiber;
    schreiber.start(QCoreApplication::applicationDirPath() + u"/brevanto-spielschreiber"_s,
                    {art, quelle, ziel, u"150"_s});
    // False also when the program did not start. A failing check returns from this helper alone
    // and the caller runs on, which is why hinweisNachEdit() asks currentTestFailed() after it.
    QVERIFY2(schreiber.waitForFinished(30000), qPrintable(schreiber.errorString()));
    QCOMPARE(schreiber.exitCode(), 0);
}

// Sets a field in the window as a user would, through the setter --apply and Undo use.
void spielerSetzt(Editorfenster* fenster, const QString& name, const QJsonObject& aenderungen)
{
    // The changes are checked against the record of the file on disk, not of the window. Call this
    // while the two still agree, before the game writes or after its version was loaded.
    const Ergebnis<Vergleich::Stand> stand =
        Vergleich::ausBytes(Testumgebung::dateiLesen(Daten::Pfad), name, artVon(name).auszug);
    QVERIFY(stand);
    const Aenderungen::Pruefung pruefung = Aenderungen::pruefen(aenderungen, stand->auszug);
    QVERIFY2(pruefung.fehler.isEmpty(), qPrintable(pruefung.fehler.join(u'\n')));
    QVERIFY(Aenderungen::eintragen(*fenster, *fenster->beschreibung(), pruefung.aenderungen));
    fenster->verlauf()->laufBeenden();
    // An edit that sets the value already there would leave the window unchanged, and the cases
    // about unsaved edits would then test nothing.
    QVERIFY(fenster->geaendert());
}

// One kind: a field the game changes, a field the player changes, and the player's value for
// the game's field, which makes a conflict.
struct Art
{
    // The sample's name. It finds the bytes in beispiel(), and its suffix finds the kind in
    // artVon().
    QString datei;
    // The change in the form --apply takes. spielFeld names the same field as a flat key, and
    // spielWert must differ from the sample's value, or there would be nothing to notice.
    QJsonObject spiel;
    QString spielFeld;
    QJsonValue spielWert;
    QJsonObject meins;
    // Has to be another field than spielFeld, so that the two edits can be merged without a
    // conflict.
    QString meinFeld;
    QJsonValue meinWert;
    // Sets the game's field to a third value. For the profile the game writes money 2300 and the
    // player 5000, so neither side agrees with the other.
    QJsonObject konflikt;
    QJsonValue konfliktWert;
};

// The list is built once and lives to the end of the program, so the reference a Zug keeps into it
// stays good.
const QList<Art>& arten()
{
    // A null in a list skips that element: [null, {...}] leaves track 0 alone and changes track 1.
    static const QList<Art> alle = {
        {u"3Ace.sav"_s, json(R"({"money": 2300})"), u"money"_s, 2300, json(R"({"progress": 9})"),
         u"progress"_s, 9, json(R"({"money": 5000})"), 5000},
        {u"brevanto.trk"_s, json(R"({"tracks": [{"records": [{"holder": "Game"}]}]})"),
         u"tracks[0].records[0].holder"_s, u"Game"_s,
         json(R"({"tracks": [null, {"records": [{"holder": "Mine"}]}]})"),
         u"tracks[1].records[0].holder"_s, u"Mine"_s,
         json(R"({"tracks": [{"records": [{"holder": "Yours"}]}]})"), u"Yours"_s},
        {u"replay.rpl"_s, json(R"({"driver": "Game"})"), u"driver"_s, u"Game"_s,
         json(R"({"laps": 5})"), u"laps"_s, 5, json(R"({"driver": "Yours"})"), u"Yours"_s},
        {u"roadster.sim"_s, json(R"({"mass": 1300})"), u"mass"_s, 1300, json(R"({"maxRpm": 7500})"),
         u"maxRpm"_s, 7500, json(R"({"mass": 1250})"), 1250},
    };
    return alle;
}

// Handed to the writing process as its first argument. The order counts too, because artenZeilen()
// picks from it by index.
const QStringList Schreibarten = {u"replace"_s, u"rewrite"_s, u"pieces"_s, u"held"_s};

// Every kind with each way of writing, in turn.
void artenZeilen(bool jedeSchreibart)
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("schreibart");
    for (int i = 0; i < arten().size(); ++i) {
        if (jedeSchreibart) {
            // Four kinds with four ways give 16 rows. A row carries the index into arten() and not
            // the entry itself.
            for (const QString& s : Schreibarten)
                QTest::addRow("%s %s", qPrintable(arten()[i].datei), qPrintable(s)) << i << s;
        } else {
            // One row for a kind, each with another way: the profile gets "replace", the track
            // file "rewrite", the replay "pieces" and the car "held". A fifth kind would start
            // again at "replace".
            const QString s = Schreibarten[i % Schreibarten.size()];
            QTest::addRow("%s %s", qPrintable(arten()[i].datei), qPrintable(s)) << i << s;
        }
    }
}

// A sample opened in a main window of its own. Members are destroyed in reverse order, so the
// window goes before the temporary folder that holds its file; keep hauptform below ordner.
struct Offen
{
    explicit Offen(const QString& name) : datei(name)
    {
        pfad = Testumgebung::dateiAnlegen(ordner, name, beispiel(name));
        // A child widget counts as visible only while its window is shown, so hinweis() and the
        // checks on the buttons depend on this call.
        hauptform.show();
        hauptform.dateiOeffnen(ordner.path() + u'/', name);
    }
    ~Offen()
    {
        if (hauptform.editor()) {
            // Set before Schliessen(), because the question about unsaved edits comes up inside
            // that call.
            Dialoghilfe::antworte(QMessageBox::No);
            hauptform.Schliessen();
        }
    }
    Editorfenster* fenster() const { return hauptform.editor(); }
    PlattenLeiste* leiste() const
    {
        // Found by its object name. The result is null while there is no editor form or no bar in
        // it, which hinweis() allows for and text() does not: ask for the text once the notice is
        // up.
        return hauptform.editorFenster()->findChild<PlattenLeiste*>(u"PlattenLeiste"_s);
    }
    bool hinweis() const { return leiste() && leiste()->isVisible(); }
    QString text() const { return leiste()->text()->text(); }
    // The fields as the window shows them now, stored into the image as the frame stores them
    // for the close question: a kind that stores first keeps that image, another's goes back.
    QJsonObject zeigt()
    {
        QTEST_ASSERT(fenster());
        const bool zuerst = artVon(datei).speichertZuerst;
        // Dateilaenge is one less than the number of bytes: an image of 100 bytes has 99 there.
        // The array is a copy, so what is stored below does not reach it.
        const QByteArray bild(reinterpret_cast<const char*>(Daten::Puffer),
                              qint64(Daten::Dateilaenge) + 1);
        // Where the kind stores first, the image keeps the result and the history is told so. For
        // the others this is a preview that must leave no trace.
        const Speicherergebnis ergebnis = zuerst ? fenster()->speichern() : fenster()->vorschau();
        if (zuerst && ergebnis.has_value()) fenster()->verlauf()->imBildGespeichert();
        const QByteArray gespeichert(reinterpret_cast<const char*>(Daten::Puffer),
                                     qint64(Daten::Dateilaenge) + 1);
        // Bytes and length go back together, also when the preview failed. Tests call this in the
        // middle of a case and even while polling, so it must not change what the window does
        // next.
        if (!zuerst) {
            std::copy(bild.begin(), bild.end(), Daten::Puffer);
            Daten::Dateilaenge = qint32(bild.size() - 1);
        }
        // A failed store gives an empty record, and a comparison with an expected value then
        // fails.
        return ergebnis.has_value() ? auszug(datei, gespeichert) : QJsonObject();
    }

    QString datei;
    QTemporaryDir ordner;
    QString pfad;
    Hauptform hauptform;
};

// The player edits `meins` (none: no edit), then the game writes `spiel`: the notice is up.
void hinweisNachEdit(Offen& offen, const QJsonObject& meins, const QString& schreibart,
                     const QByteArray& spiel)
{
    // The edit comes first: spielerSetzt() reads the file on disk, which must still be the version
    // the window opened.
    if (!meins.isEmpty()) spielerSetzt(offen.fenster(), offen.datei, meins);
    if (QTest::currentTestFailed()) return;
    spielSchreibt(schreibart, spiel, offen.pfad);
    if (QTest::currentTestFailed()) return;
    // Waits with the event loop running, which the window needs to hear of the write and show the
    // bar.
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
}

// The row's kind open, the player's edit (`meins`, or the conflicting one) made and the game's
// version written in the row's way: the notice is up, unless the test failed.
struct Zug
{
    enum class Edit { Meins, Konflikt };
    // A constructor cannot hand back a failure, so a test asks currentTestFailed() right after
    // making a Zug and leaves if it is set.
    explicit Zug(Edit edit)
        : a(arten()[zeile()]), spiel(spielfassung(a.datei, a.spiel)), offen(a.datei)
    {
        QFETCH(QString, schreibart);
        hinweisNachEdit(offen, edit == Edit::Meins ? a.meins : a.konflikt, schreibart, spiel);
    }
    // QFETCH declares a variable and so cannot stand in the initialiser list. The function is
    // static because it runs before any member exists.
    static int zeile()
    {
        QFETCH(int, art);
        return art;
    }

    // Members are set up in the order they are declared, and both spiel and offen read a.datei, so
    // this one has to stay first.
    const Art& a;
    const QByteArray spiel;
    Offen offen;
};

void klicken(QPushButton* knopf)
{
    // A hidden button fails the test here, as a player could not click it either.
    QVERIFY(knopf->isVisible());
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
}

} // namespace

void TestPlatte::init()
{
    Dialoghilfe::zuruecksetzen();
    // With automatic reload on, a window without edits would take the game's file and show no
    // notice. The setting is shared by the whole program, and one test switches it on.
    Einstellungen::automatischNeuLadenSetzen(false);
}

void TestPlatte::cleanup()
{
    // Closing comes first, so that a question raised by it is still counted by the check below. If
    // that check fails, the function returns there, and init() makes the same two resets before
    // the next row.
    Testumgebung::alleSchliessen();
    QVERIFY2(Dialoghilfe::allesBeantwortet(), qPrintable(Dialoghilfe::meldungen().join(u'\n')));
    Dialoghilfe::zuruecksetzen();
    Einstellungen::automatischNeuLadenSetzen(false);
}

// The first three columns are the records as opened, as the player left them and as the game wrote
// them. The plan is what has to be applied to the game's record; the last two columns are the
// lines told to the player.
void TestPlatte::abgleichPlanen_data()
{
    QTest::addColumn<QJsonObject>("basis");
    QTest::addColumn<QJsonObject>("meins");
    QTest::addColumn<QJsonObject>("spiel");
    QTest::addColumn<QJsonObject>("plan");
    QTest::addColumn<QStringList>("konflikte");
    QTest::addColumn<QStringList>("verloren");
    // The player's record equals the opened one, so the plan is empty and the game's money of 2
    // stands.
    QTest::newRow("only the game changed")
        << json(R"({"money": 1, "name": "A"})") << json(R"({"money": 1, "name": "A"})")
        << json(R"({"money": 2, "name": "A"})") << QJsonObject() << QStringList() << QStringList();
    QTest::newRow("both, different fields")
        << json(R"({"money": 1, "name": "A"})") << json(R"({"money": 1, "name": "B"})")
        << json(R"({"money": 2, "name": "A"})") << json(R"({"name": "B"})") << QStringList()
        << QStringList();
    // The player's 3 goes into the plan over the game's 2, and the conflict line names both
    // values.
    QTest::newRow("both, one field")
        << json(R"({"money": 1})") << json(R"({"money": 3})") << json(R"({"money": 2})")
        << json(R"({"money": 3})") << QStringList{u"money: yours 3, the game's 2"_s}
        << QStringList();
    // The same value on both sides is no conflict, though the plan still names the field.
    QTest::newRow("both, the same value")
        << json(R"({"money": 1})") << json(R"({"money": 3})") << json(R"({"money": 3})")
        << json(R"({"money": 3})") << QStringList() << QStringList();
    // Tracks are matched by their place. The game changed 0 and the player 1, so the plan skips 0
    // with a null and ends after the last element it changes.
    QTest::newRow("a list by position")
        << json(R"({"tracks": [{"h": "a"}, {"h": "b"}, {"h": "c"}]})")
        << json(R"({"tracks": [{"h": "a"}, {"h": "x"}, {"h": "c"}]})")
        << json(R"({"tracks": [{"h": "g"}, {"h": "b"}, {"h": "c"}]})")
        << json(R"({"tracks": [null, {"h": "x"}]})") << QStringList() << QStringList();
    // Places count in the game's list a, b, c, d. The player's missing b is at 1 and gets "owned"
    // false; the new z goes behind the four cars, at 4, with "owned" true.
    QTest::newRow("cars taken away and added")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b"}, {"longName": "c"}]})")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "c"}, {"longName": "z"}]})")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b"}, {"longName": "c"},
                              {"longName": "d"}]})")
        << json(R"({"cars": [null, {"owned": false}, null, null,
                              {"longName": "z", "owned": true}]})")
        << QStringList() << QStringList();
    // Cars are not matched by place here: the game put n in front, so a is now at 1 and is taken
    // away, b at 2 is skipped, and c at 3 gets the player's text c2.
    QTest::newRow("a car's texts edited, after one taken away")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b"}, {"longName": "c"}]})")
        << json(R"({"cars": [{"longName": "b"}, {"longName": "c2"}]})")
        << json(R"({"cars": [{"longName": "n"}, {"longName": "a"}, {"longName": "b"},
                              {"longName": "c"}]})")
        << json(R"({"cars": [null, {"owned": false}, null, {"longName": "c2"}]})") << QStringList()
        << QStringList();
    // The player's removal wins over the game's edit, but it is listed as a conflict, because the
    // game's b2 goes with it.
    QTest::newRow("a car taken away that the game changed")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b"}]})")
        << json(R"({"cars": [{"longName": "a"}]})")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b2"}]})")
        << json(R"({"cars": [null, {"owned": false}]})")
        << QStringList{u"cars[1]: yours \"(taken away)\", the game's {\"longName\":\"b2\"}"_s}
        << QStringList();
    // There is no car left to carry the edit, so the plan stays empty and the loss is told in a
    // line of its own, not as a conflict.
    QTest::newRow("a car edited that the game took away")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b"}]})")
        << json(R"({"cars": [{"longName": "a"}, {"longName": "b2"}]})")
        << json(R"({"cars": [{"longName": "a"}]})") << QJsonObject() << QStringList()
        << QStringList{u"cars[1]: the game took it away, with your changes to it"_s};
}

void TestPlatte::abgleichPlanen()
{
    QFETCH(QJsonObject, basis);
    QFETCH(QJsonObject, meins);
    QFETCH(QJsonObject, spiel);
    QFETCH(QJsonObject, plan);
    QFETCH(QStringList, konflikte);
    QFETCH(QStringList, verloren);
    // The profile's description: its cars are the list whose length varies.
    const Abgleich::Plan ergebnis =
        Abgleich::planen(artVon(u"3Ace.sav"_s).felder(), basis, meins, spiel);
    QCOMPARE(ergebnis.aenderungen, plan);
    // Conflicts are compared as the lines the player reads, so this checks their wording and order
    // as well.
    QStringList zeilen;
    for (const Abgleich::Konflikt& k : ergebnis.konflikte)
        zeilen << Abgleich::zeile(k);
    QCOMPARE(zeilen, konflikte);
    QCOMPARE(ergebnis.verloren, verloren);
}

void TestPlatte::hinweisUndNeuLaden_data()
{
    // All four ways of writing for each kind: this is the basic path, and the cases after it run
    // one way per kind.
    artenZeilen(true);
}

void TestPlatte::hinweisUndNeuLaden()
{
    QFETCH(int, art);
    QFETCH(QString, schreibart);
    const Art& a = arten()[art];
    const QByteArray spiel = spielfassung(a.datei, a.spiel);
    Offen offen(a.datei);
    QVERIFY(offen.fenster());
    QVERIFY(!offen.hinweis());
    hinweisNachEdit(offen, {}, schreibart, spiel);
    if (QTest::currentTestFailed()) return;
    // The line --diff gives for the game's field, and nothing for a field it left alone.
    QVERIFY2(offen.text().contains(a.spielFeld + u": "_s), qPrintable(offen.text()));
    QVERIFY2(offen.text().contains(Felder::kompakt(a.spielWert)), qPrintable(offen.text()));
    QVERIFY2(!offen.text().contains(a.meinFeld + u": "_s), qPrintable(offen.text()));
    // No unsaved edits: nothing to merge.
    QVERIFY(!offen.leiste()->ZusammenfuehrenKnopf->isVisible());
    // The notice stands above the form, which keeps its size.
    QVERIFY(offen.leiste()->geometry().bottom() < offen.fenster()->geometry().top());
    // No answer is set beforehand: without unsaved edits the reload has nothing to ask.
    klicken(offen.leiste()->NeuLadenKnopf);
    QVERIFY(!offen.hinweis());
    QCOMPARE(wertBei(offen.zeigt(), a.spielFeld), a.spielWert);
    QVERIFY(!offen.fenster()->geaendert());
    // The version the window had and the game's are both kept.
    QList<QByteArray> kopien;
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(offen.pfad))
        kopien << Testumgebung::dateiLesen(s.pfad);
    // Compared byte for byte: a copy that merely holds the same fields would not do.
    QVERIFY(kopien.contains(spiel));
    QVERIFY(kopien.contains(beispiel(a.datei)));
}

void TestPlatte::neuLadenFragtBeiEdits_data()
{
    artenZeilen(false);
}

void TestPlatte::neuLadenFragtBeiEdits()
{
    Zug zug(Zug::Edit::Meins);
    if (QTest::currentTestFailed()) return;
    const Art& a = zug.a;
    Offen& offen = zug.offen;
    // No keeps the edit and the notice.
    Dialoghilfe::antworte(QMessageBox::No);
    klicken(offen.leiste()->NeuLadenKnopf);
    // The counter starts at zero in init(), so the click asked exactly once.
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    QVERIFY(offen.hinweis());
    QCOMPARE(wertBei(offen.zeigt(), a.meinFeld), a.meinWert);
    // Yes takes the game's file; the edit is kept as the backup "before reload".
    Dialoghilfe::antworte(QMessageBox::Yes);
    klicken(offen.leiste()->NeuLadenKnopf);
    QVERIFY(!offen.hinweis());
    const QJsonObject zeigt = offen.zeigt();
    QCOMPARE(wertBei(zeigt, a.spielFeld), a.spielWert);
    // The player's value has to be gone, or the reload would have mixed the two versions.
    QVERIFY(wertBei(zeigt, a.meinFeld) != a.meinWert);
    QVERIFY(!offen.fenster()->geaendert());
    // Other backups lie beside this one, so the list is searched for one with both the right
    // reason and the player's value. The field is compared because the test has no bytes of the
    // edited version.
    bool gesichert = false;
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(offen.pfad))
        gesichert = gesichert || (s.grund == u"before reload"_s &&
                                  wertBei(auszug(a.datei, Testumgebung::dateiLesen(s.pfad)),
                                          a.meinFeld) == a.meinWert);
    QVERIFY(gesichert);
}

void TestPlatte::zusammenfuehren_data()
{
    artenZeilen(false);
}

void TestPlatte::zusammenfuehren()
{
    Zug zug(Zug::Edit::Meins);
    if (QTest::currentTestFailed()) return;
    const Art& a = zug.a;
    const QByteArray& spiel = zug.spiel;
    Offen& offen = zug.offen;
    klicken(offen.leiste()->ZusammenfuehrenKnopf);
    QVERIFY(!offen.hinweis());
    // The player's edit is one step on top of the game's file: it waits to be saved.
    QVERIFY(offen.fenster()->geaendert());
    QVERIFY(offen.fenster()->verlauf()->stapel()->canUndo());
    // No question may come up here: after the merge the file on disk is the one the window builds
    // on.
    QVERIFY(offen.hauptform.Speichern());
    // Read through Daten::Pfad, since a save can change the file's name, as alterProfilname()
    // shows for the profile.
    const QJsonObject gespeichert = auszug(a.datei, Testumgebung::dateiLesen(Daten::Pfad));
    QCOMPARE(wertBei(gespeichert, a.meinFeld), a.meinWert);
    QCOMPARE(wertBei(gespeichert, a.spielFeld), a.spielWert);
    // Every other field as the game wrote it.
    const Ergebnis<Vergleich::Stand> von =
        Vergleich::ausBytes(spiel, a.datei, artVon(a.datei).auszug);
    const Ergebnis<Vergleich::Stand> nach =
        Vergleich::ausBytes(Testumgebung::dateiLesen(Daten::Pfad), a.datei, artVon(a.datei).auszug);
    QVERIFY(von && nach);
    const Vergleich::Unterschiede unterschiede = Vergleich::vergleichen(*von, *nach);
    // One difference from the game's file is allowed, the player's own. For the profile that is
    // progress, while money is 2300 on both sides.
    QCOMPARE(unterschiede.felder.size(), 1);
    QCOMPARE(unterschiede.felder.first().schluessel, a.meinFeld);
    // The window's version before the merge is kept, with its reason.
    bool vorher = false;
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(offen.pfad))
        if (s.grund == u"before reload"_s) {
            const QJsonObject kopie = auszug(a.datei, Testumgebung::dateiLesen(s.pfad));
            // The copy must hold the edit and not yet the game's value: for the profile progress 9
            // and money other than 2300. Among several with this reason the last one listed
            // decides.
            vorher = wertBei(kopie, a.meinFeld) == a.meinWert &&
                     wertBei(kopie, a.spielFeld) != a.spielWert;
        }
    QVERIFY(vorher);
}

void TestPlatte::konfliktBehaeltMeins_data()
{
    artenZeilen(false);
}

void TestPlatte::konfliktBehaeltMeins()
{
    Zug zug(Zug::Edit::Konflikt);
    if (QTest::currentTestFailed()) return;
    const Art& a = zug.a;
    Offen& offen = zug.offen;
    klicken(offen.leiste()->ZusammenfuehrenKnopf);
    // Listed with both values, the player's kept.
    QTRY_VERIFY(offen.hinweis());
    // For the profile this reads "money: yours 5000, the game's 2300".
    QVERIFY2(offen.text().contains(a.spielFeld + u": yours "_s + Felder::kompakt(a.konfliktWert) +
                                   u", the game's "_s + Felder::kompakt(a.spielWert)),
             qPrintable(offen.text()));
    QCOMPARE(wertBei(offen.zeigt(), a.spielFeld), a.konfliktWert);
    // A look at the file when the editor gets the focus back leaves the list.
    offen.hauptform.plattenabgleich()->nachsehen();
    // That nothing happens cannot be polled for, so the test waits three rest periods to give a
    // check of the file time to finish.
    QTest::qWait(3 * Plattenwache::Ruhezeit);
    QVERIFY(offen.hinweis());
    // Undo takes back the merged edit and not the reload under it: money goes from 5000 to the
    // game's 2300, not to the sample's value.
    offen.hauptform.findChild<QAction*>(u"RueckgaengigMNU"_s)->trigger();
    QCOMPARE(wertBei(offen.zeigt(), a.spielFeld), a.spielWert);
}

void TestPlatte::ignorierenDannSpeichernFragt_data()
{
    artenZeilen(false);
}

void TestPlatte::ignorierenDannSpeichernFragt()
{
    Zug zug(Zug::Edit::Meins);
    if (QTest::currentTestFailed()) return;
    const Art& a = zug.a;
    const QByteArray& spiel = zug.spiel;
    Offen& offen = zug.offen;
    klicken(offen.leiste()->IgnorierenKnopf);
    QVERIFY(!offen.hinweis());
    // Back from the game, the same write is not told again.
    offen.hauptform.plattenabgleich()->nachsehen();
    QTest::qWait(3 * Plattenwache::Ruhezeit);
    QVERIFY(!offen.hinweis());
    Dialoghilfe::antworte(QMessageBox::No);
    // Ignoring hides the notice but does not allow the overwrite: the save asks, and No makes it
    // return false with the game's file untouched.
    QVERIFY(!offen.hauptform.Speichern());
    const Dialoghilfe::Gesehen frage = Dialoghilfe::gesehen().last();
    QCOMPARE(frage.text, Dokument::fremdeAenderungFrage());
    // Apply is the button that stands for Merge in this question.
    QVERIFY(frage.knoepfe.testFlag(QMessageBox::Apply));
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad), spiel);
    // Merge as the third answer: the game's file with the edit set again, not yet saved.
    Dialoghilfe::antworte(QMessageBox::Apply);
    // False again, although the merge is done: the answer replaces the save, and the player saves
    // the result himself.
    QVERIFY(!offen.hauptform.Speichern());
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad), spiel);
    const QJsonObject zeigt = offen.zeigt();
    QCOMPARE(wertBei(zeigt, a.meinFeld), a.meinWert);
    QCOMPARE(wertBei(zeigt, a.spielFeld), a.spielWert);
    // This save runs without an answer set, because the merge has made the game's file the
    // window's starting point.
    QVERIFY(offen.hauptform.Speichern());
}

void TestPlatte::automatischNieUeberEdits_data()
{
    artenZeilen(false);
}

void TestPlatte::automatischNieUeberEdits()
{
    QFETCH(int, art);
    QFETCH(QString, schreibart);
    const Art& a = arten()[art];
    const QByteArray spiel = spielfassung(a.datei, a.spiel);
    Offen offen(a.datei);
    QAction* automatisch = offen.hauptform.findChild<QAction*>(u"AutomatischMNU"_s);
    QVERIFY(automatisch->isCheckable());
    // Off because init() cleared the setting; the trigger below changes the menu's tick and the
    // setting together.
    QVERIFY(!automatisch->isChecked());
    automatisch->trigger();
    QVERIFY(Einstellungen::automatischNeuLaden());

    // Without edits the game's file is taken at once, and the status line says what changed.
    spielSchreibt(schreibart, spiel, offen.pfad);
    // The condition runs zeigt() again on each try, so it relies on that function putting the
    // image back.
    QTRY_VERIFY_WITH_TIMEOUT(wertBei(offen.zeigt(), a.spielFeld) == a.spielWert, Warten);
    QVERIFY(!offen.hinweis());
    QVERIFY(offen.hauptform.statusBar()->currentMessage().contains(a.spielFeld));

    // With an edit, never: the notice asks instead.
    spielerSetzt(offen.fenster(), a.datei, a.meins);
    // The window now builds on the game's version, so writing the sample back is a real change and
    // has to bring the notice.
    spielSchreibt(schreibart, beispiel(a.datei), offen.pfad);
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
    const QJsonObject zeigt = offen.zeigt();
    QCOMPARE(wertBei(zeigt, a.meinFeld), a.meinWert);
    // The window still shows the game's first version beside the edit. For the profile that is
    // money 2300, while the sample's value is already back on disk.
    QCOMPARE(wertBei(zeigt, a.spielFeld), a.spielWert);
    QVERIFY(offen.leiste()->ZusammenfuehrenKnopf->isVisible());
}

void TestPlatte::eigenesSpeichernZaehltNicht_data()
{
    artenZeilen(false);
}

void TestPlatte::eigenesSpeichernZaehltNicht()
{
    QFETCH(int, art);
    const Art& a = arten()[art];
    Offen offen(a.datei);
    spielerSetzt(offen.fenster(), a.datei, a.meins);
    QVERIFY(offen.hauptform.Speichern());
    // A program that writes the same bytes again takes nothing away either.
    spielSchreibt(u"replace"_s, Testumgebung::dateiLesen(Daten::Pfad), Daten::Pfad);
    // Long enough for a late notice about the window's own save, or about the same bytes written
    // again, to appear.
    QTest::qWait(3 * Plattenwache::Ruhezeit);
    QVERIFY(!offen.hinweis());
    // The watch goes on after the replace.
    spielSchreibt(u"rewrite"_s, beispiel(a.datei), Daten::Pfad);
    // The sample lacks the edit just saved, so this write differs from the window's file and must
    // be told.
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
}

void TestPlatte::entferntWirdGesagt()
{
    // The sample has 3 laps, so 4 makes a difference the notice can name.
    const QByteArray spiel = spielfassung(u"replay.rpl"_s, json(R"({"laps": 4})"));
    Offen offen(u"replay.rpl"_s);
    QVERIFY(QFile::remove(offen.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
    QVERIFY(offen.text().contains(u"deleted or renamed"_s));
    // With the file gone there is nothing to load, but the window stays open with what it holds.
    QVERIFY(!offen.leiste()->NeuLadenKnopf->isVisible());
    QVERIFY(offen.fenster());
    // Written again, it is a change like any other; Windows tells of it when the player comes
    // back from the game.
    spielSchreibt(u"pieces"_s, spiel, offen.pfad);
#ifdef Q_OS_WIN
    offen.hauptform.plattenabgleich()->nachsehen();
#endif
    // The notice is already up from the deletion, so the test waits for its text to change and not
    // for the bar.
    QTRY_VERIFY_WITH_TIMEOUT(offen.text().contains(u"laps: "_s), Warten);
    QVERIFY(offen.leiste()->NeuLadenKnopf->isVisible());
}

void TestPlatte::ungesichertWirdGesagt()
{
    const QByteArray spiel = spielfassung(u"replay.rpl"_s, json(R"({"laps": 4})"));
    Offen offen(u"replay.rpl"_s);
    // A file where the backups' folder belongs: no copy can be made.
    const QString ordner = Sicherungen::ordner();
    // The folder is moved aside and not deleted, so the backups of other tests survive.
    const QString beiseite = ordner + u".beiseite"_s;
    QDir().rename(ordner, beiseite);
    // A plain file now has the folder's path, so the folder cannot be made there.
    QFile sperre(ordner);
    QVERIFY(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    spielSchreibt(u"rewrite"_s, spiel, offen.pfad);
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
    // Put back before the text is checked, since a failing check returns at once and would leave
    // the block in place for later tests. The file has to go first to free the name for the
    // folder.
    QFile::remove(ordner);
    QDir().rename(beiseite, ordner);
    QVERIFY2(offen.text().startsWith(u"Not kept as a backup (could not keep a backup: "_s),
             qPrintable(offen.text()));
    // The change itself is still told when the backup fails.
    QVERIFY(offen.text().contains(u"laps: 3 -> 4"_s));
}

void TestPlatte::alterProfilname()
{
    const QByteArray spiel = spielfassung(u"3Ace.sav"_s, json(R"({"money": 2300})"));
    Offen offen(u"3Ace.sav"_s);
    // The picture's number leads the file's name, so the save below moves the profile from
    // 3Ace.sav to 5Ace.sav and the old file disappears.
    spielerSetzt(offen.fenster(), u"3Ace.sav"_s, json(R"({"picture": 5})"));
    // The save under a new name raises a message, so its answer is set first.
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(QFileInfo(Daten::Pfad).fileName(), u"5Ace.sav"_s);
    QVERIFY(!QFileInfo::exists(offen.pfad));
    // The game writes under the old name, which is no longer the path the window has open.
    spielSchreibt(u"replace"_s, spiel, offen.pfad);
#ifdef Q_OS_WIN
    offen.hauptform.plattenabgleich()->nachsehen();
#endif
    QTRY_VERIFY_WITH_TIMEOUT(offen.hinweis(), Warten);
    QVERIFY2(offen.text().contains(u"old name \"3Ace.sav\""_s), qPrintable(offen.text()));
    // Reload is not offered, because the file written is not the one in the window.
    QVERIFY(!offen.leiste()->NeuLadenKnopf->isVisible());
    // The game's file stays, and is kept as a backup too.
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad), spiel);
    bool gesichert = false;
    // The backups are looked up under the old name, where the game wrote, and compared by their
    // bytes.
    for (const Sicherungen::Sicherung& s : Sicherungen::liste(offen.pfad))
        gesichert = gesichert || Testumgebung::dateiLesen(s.pfad) == spiel;
    QVERIFY(gesichert);
}
