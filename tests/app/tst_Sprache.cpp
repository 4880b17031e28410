/*
 * Checks that the program's windows, menus, messages and field words appear in English and German
 * and follow a switch while they are open. Most tests set the language with sprechen(), which also
 * delivers the change events, and read a control's text back through beschriftung(). The
 * table-driven window tests take their columns from spalten(), and dreimal() compares them in the
 * order English, German, English. The language in force is shared by the whole process, so a test
 * starts in English only because cleanup() puts it back after the one before.
 */
#include "tst_Sprache.h"

#include "Dialoghilfe.h"
#include "Testumgebung.h"
#include "app/files/Dispatch.h"
#include "app/files/Einstellungen.h"
#include "app/frame/Hauptform.h"
#include "app/frame/Hintergrund.h"
#include "app/frame/InfoFenster.h"
#include "app/frame/Kurzanleitung.h"
#include "app/frame/Sicherungsdialog.h"
#include "base/Editorfenster.h"
#include "base/Felder.h"
#include "base/Sprache.h"
#include "base/Vergleich.h"
#include "base/Verlauf.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Reads a sample file from the program's Qt resources. A name that is not there gives empty bytes
// and no failure here, so a mistyped name shows up only in the test that uses the bytes.
QByteArray beispiel(const QString& name)
{
    QFile datei(u":/beispiele/"_s + name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The language in force, with every window told: LanguageChange reaches the widgets as a
// posted event.
void sprechen(const QString& sprache)
{
    // The order matters: the switch posts the events, sendPostedEvents with a null receiver
    // delivers the LanguageChange ones to every object, and processEvents then runs what their
    // handlers have posted in turn. Text read before that could still be in the old language.
    Sprache::einsetzen(sprache);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// What a control shows: a frame its title, a menu its title, an action or a caption its text,
// or the named property.
QString beschriftung(const QObject* wurzel, const QString& name, const QString& eigenschaft)
{
    // findChild looks at descendants only, so the root is compared first. Rows that name the
    // window itself, such as "Hauptform" or "Kurzanleitung", depend on this.
    const QObject* o = wurzel->objectName() == name ? wurzel : wurzel->findChild<QObject*>(name);
    // A control that is not found becomes text such as "<no Label3>", so the comparison fails with
    // the name in its message and no null pointer is followed.
    if (!o) return u"<no "_s + name + u'>';
    // A property the object does not have reads as an empty string. The temporary from toLatin1()
    // lives until the end of the statement, long enough for the pointer taken from it.
    if (!eigenschaft.isEmpty()) return o->property(eigenschaft.toLatin1().constData()).toString();
    // Group boxes, menus, labels and buttons are QWidgets too, so the plain QWidget case has to
    // stay last; further up it would answer for them with their window title.
    if (const auto* rahmen = qobject_cast<const QGroupBox*>(o)) return rahmen->title();
    if (const auto* menue = qobject_cast<const QMenu*>(o)) return menue->title();
    if (const auto* eintrag = qobject_cast<const QAction*>(o)) return eintrag->text();
    if (const auto* label = qobject_cast<const QLabel*>(o)) return label->text();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(o)) return knopf->text();
    if (const auto* fenster = qobject_cast<const QWidget*>(o)) return fenster->windowTitle();
    return {};
}

// Adds the four columns dreimal() fetches. Row values are streamed in column order, so a table
// with a column of its own, such as "datei", adds that one before calling this and puts its value
// first in each row.
void spalten()
{
    QTest::addColumn<QString>("steuerelement");
    QTest::addColumn<QString>("eigenschaft"); // empty: the control's caption
    QTest::addColumn<QString>("englisch");
    QTest::addColumn<QString>("deutsch");
}

// English, German, and English again, on the window as it stays open.
void dreimal(const QObject* fenster)
{
    // QFETCH looks the columns up by name in the current row, so dreimal() works only in a test
    // whose _data function has called spalten().
    QFETCH(QString, steuerelement);
    QFETCH(QString, eigenschaft);
    QFETCH(QString, englisch);
    QFETCH(QString, deutsch);
    // A failed QCOMPARE returns from dreimal() only: the calling test runs on, perhaps with German
    // still in force, until cleanup() resets it.
    QCOMPARE(beschriftung(fenster, steuerelement, eigenschaft), englisch);
    sprechen(Sprache::Deutsch);
    QCOMPARE(beschriftung(fenster, steuerelement, eigenschaft), deutsch);
    sprechen(Sprache::Englisch);
    // The way back is a check of its own: a window that had translated its already translated
    // text, having lost the English source, would pass the first two comparisons and fail here.
    QCOMPARE(beschriftung(fenster, steuerelement, eigenschaft), englisch);
}

} // namespace

// Qt Test calls this after each test function and each data row, failed ones included. The two
// variables are those systemsprache() sets and leaves set; LANG it restores itself.
void TestSprache::cleanup()
{
    Sprache::einsetzen(Sprache::Englisch);
    Testumgebung::alleSchliessen();
    Dialoghilfe::zuruecksetzen();
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
}

// The rows pin the rule that the first entry with a translation wins, whatever its region or
// separator, and that "en" is the answer when there is none. With fr-FR, de-AT the French entry is
// passed over and the result is "de".
void TestSprache::systemsprache_data()
{
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("sprache");
    QTest::newRow("German") << QStringList{u"de-DE"_s} << u"de"_s;
    QTest::newRow("Swiss German, underscore") << QStringList{u"de_CH"_s} << u"de"_s;
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de-DE"_s} << u"en"_s;
    QTest::newRow("German after one without a translation")
        << QStringList{u"fr-FR"_s, u"de-AT"_s} << u"de"_s;
    QTest::newRow("none with a translation") << QStringList{u"fr-FR"_s, u"ru"_s} << u"en"_s;
    QTest::newRow("none at all") << QStringList{} << u"en"_s;
}

void TestSprache::systemsprache()
{
    QFETCH(QStringList, liste);
    QFETCH(QString, sprache);
    QCOMPARE(Sprache::ausListe(liste), sprache);
    // A script's LANGUAGE, and its C locale whatever LANGUAGE says, on every system.
    const QByteArray lang = qgetenv("LANG");
    // The guard puts LANG back also when a failed QCOMPARE leaves the function early. It holds a
    // reference to lang, which is declared before it and so outlives it.
    const auto zurueck = qScopeGuard([&lang] { qputenv("LANG", lang); });
    // LC_MESSAGES outranks LANG, so a value from the surrounding shell would hide the one set on
    // the next line.
    qunsetenv("LC_MESSAGES");
    // French is a real locale without a translation in the table, so the answer "de" further down
    // can come only from LANGUAGE.
    qputenv("LANG", "fr_FR.UTF-8");
    // An empty list would give an empty LANGUAGE, which names no language. That row checks just
    // ausListe() and the two cases below.
    if (!liste.isEmpty()) {
        // LANGUAGE takes a colon-separated list in order of preference: the row with two entries
        // becomes "fr-FR:de-AT".
        qputenv("LANGUAGE", liste.join(u':').toUtf8());
        QCOMPARE(Sprache::systemsprache(), sprache);
    }
    // LC_ALL outranks LANG, while LANGUAGE keeps its value from above: in the row "German" it
    // still holds de-DE, and the answer must be "en" all the same.
    qputenv("LC_ALL", "C");
    QCOMPARE(Sprache::systemsprache(), u"en"_s);
    qputenv("LC_ALL", "POSIX");
    QCOMPARE(Sprache::systemsprache(), u"en"_s);
}

// A row names the sample file that decides which editor window opens, then a control in it. Texts
// are compared character by character, accents and dots included, so a caption reworded in the
// window needs the same change here.
void TestSprache::editorfenster_data()
{
    QTest::addColumn<QString>("datei");
    spalten();
    QTest::newRow("records: caption") << "brevanto.trk"
                                      << "Label3"
                                      << ""
                                      << "Record-owner"
                                      << "Rekordhalter";
    QTest::newRow("records: tooltip") << "brevanto.trk"
                                      << "Text22"
                                      << "toolTip"
                                      << "Seconds of the record time, 0 to 59"
                                      << "Sekunden der Rekordzeit, 0 bis 59";
    QTest::newRow("records: accessible name") << "brevanto.trk"
                                              << "Text22"
                                              << "accessibleName"
                                              << "Track record 2: seconds"
                                              << "Streckenrekord 2: Sekunden";
    QTest::newRow("replay: option") << "replay.rpl"
                                    << "Option2"
                                    << ""
                                    << "Rewind"
                                    << "Zurück";
    QTest::newRow("replay: frame") << "replay.rpl"
                                   << "Frame3"
                                   << ""
                                   << "Trackrecords"
                                   << "Streckenrekorde";
    QTest::newRow("replay: description") << "replay.rpl"
                                         << "List1"
                                         << "accessibleDescription"
                                         << "Track the replay was driven on"
                                         << "Strecke, auf der das Replay gefahren wurde";
    QTest::newRow("profile: frame") << "3Ace.sav"
                                    << "FrameAutobesitz"
                                    << ""
                                    << "Own Car´s"
                                    << "Eigene Autos";
    QTest::newRow("profile: button") << "3Ace.sav"
                                     << "Command2"
                                     << ""
                                     << "Edit..."
                                     << "Ändern...";
    QTest::newRow("profile: a number's words")
        << "3Ace.sav"
        << "Text1"
        << "toolTip"
        << "Name of the player, at most 8 characters; the file is named after it"
        << "Name des Spielers, höchstens 8 Zeichen; die Datei wird danach benannt";
    QTest::newRow("driving: caption") << "roadster.sim"
                                      << "Label2"
                                      << ""
                                      << "Ratio of gearing.) Reserve:"
                                      << "Übersetzung R-Gang:";
    QTest::newRow("driving: a speed the code writes") << "roadster.sim"
                                                      << "UMin2"
                                                      << ""
                                                      << "500 RPM:"
                                                      << "500 U/min:";
    QTest::newRow("driving: a gear's name") << "roadster.sim"
                                            << "Gang1"
                                            << "accessibleName"
                                            << "Gear ratio: gear 1"
                                            << "Übersetzung: 1. Gang";
}

// Each editor window, open in the frame, changes its captions, tooltips and accessible words,
// and keeps its title: the file's name.
void TestSprache::editorfenster()
{
    QFETCH(QString, datei);
    // Declared before the frame, so the directory is deleted after the window that has a file from
    // it open.
    QTemporaryDir ordner;
    Hauptform hauptform;
    // The name serves twice: it picks the sample in the resources and becomes the name of the copy
    // in the temporary directory, so the sample itself is not touched.
    hauptform.pfadOeffnen(Testumgebung::dateiAnlegen(ordner, datei, beispiel(datei)));
    QVERIFY(hauptform.editor());
    const QString titel = hauptform.editorFenster()->windowTitle();
    dreimal(hauptform.editor());
    // dreimal() ends in English, so German has to be set again before the title is compared with
    // the one taken at the start.
    sprechen(Sprache::Deutsch);
    QCOMPARE(hauptform.editorFenster()->windowTitle(), titel);
}

// Rows with the same text in both columns are checks too: a language's own name, the program's
// name and the panel's title must not change with the switch.
void TestSprache::rahmen_data()
{
    spalten();
    QTest::newRow("menu") << "DateiMNU"
                          << ""
                          << "&File"
                          << "&Datei";
    QTest::newRow("menu entry") << "WiederherstellenMNU"
                                << ""
                                << "&Restore Backup..."
                                << "Sicherung &wiederherstellen...";
    QTest::newRow("language menu") << "SpracheMNU"
                                   << ""
                                   << "&Language"
                                   << "&Sprache";
    QTest::newRow("a language, in its own words") << "SpracheDeutschMNU"
                                                  << ""
                                                  << "&Deutsch"
                                                  << "&Deutsch";
    QTest::newRow("the frame's name") << "Hauptform"
                                      << ""
                                      << "Brevanto File-Editor 1.1"
                                      << "Brevanto File-Editor 1.1";
    QTest::newRow("credits panel") << "Label2"
                                   << ""
                                   << "Translated by:"
                                   << "Übersetzt von:";
    QTest::newRow("credits panel: text the code sets")
        << "Label1"
        << ""
        << "To find a short Introduction for the Programm klick on HELP. To take a look on the "
           "complete Introduction visit www.example.org!"
        << "Eine kurze Anleitung zum Programm gibt es unter HILFE. Die vollständige Anleitung "
           "finden Sie auf www.example.org!";
    QTest::newRow("credits panel: its title") << "Hintergrund"
                                              << ""
                                              << "Hintergrund"
                                              << "Hintergrund";
}

void TestSprache::rahmen()
{
    Hauptform hauptform;
    dreimal(&hauptform);
    sprechen(Sprache::Deutsch);
    // The panel's own title stays "Hintergrund" in both languages; the translated name belongs to
    // the sub-window around it, which is reached here as its parent. The cast gives null for a
    // parent of another type, hence the check before it is used.
    const auto* panel = qobject_cast<QMdiSubWindow*>(hauptform.hintergrund()->parentWidget());
    QVERIFY(panel);
    QCOMPARE(panel->accessibleName(), u"Mitwirkende"_s);
}

// The letter after "&" of each menu and each of its items, unique among its neighbours in
// German too.
void TestSprache::zugriffstasten()
{
    // Set before the frame is built, so this covers texts made in German from the start, where
    // rahmen() covers texts switched later.
    sprechen(Sprache::Deutsch);
    Hauptform hauptform;
    // Gives the character after the first "&" in lower case, so "&Datei" yields d and "Sicherung
    // &wiederherstellen..." yields w. Text without "&", or with it as the last character, yields a
    // null QChar.
    const auto taste = [](const QString& text) {
        const qsizetype stelle = text.indexOf(u'&');
        return stelle >= 0 && stelle + 1 < text.size() ? text.at(stelle + 1).toLower() : QChar();
    };
    QList<const QMenu*> menues;
    QString leiste;
    for (const QAction* menue : hauptform.menuBar()->actions()) {
        leiste += taste(menue->text());
        menues << menue->menu();
    }
    // The whole string is compared, which fixes the order of the menus as well as their letters: d
    // comes from "&Datei" and h from "&Hilfe". A new menu in the bar needs its letter added here.
    QCOMPARE(leiste, u"dbh"_s);
    // The list grows during the walk, as submenus are appended below and checked when their turn
    // comes. That is why it goes by index and reads size() anew each time; iterators would not
    // survive the appending.
    for (qsizetype i = 0; i < menues.size(); ++i) {
        // Starts empty for each menu, so the same letter may appear in two different menus.
        QString tasten;
        for (const QAction* eintrag : menues[i]->actions()) {
            // Separators have no text to look at. Entries whose object name starts with "Zuletzt"
            // are left out as well, so a clash with their letters is not noticed here.
            if (eintrag->isSeparator() || eintrag->objectName().startsWith("Zuletzt"_L1)) continue;
            const QChar t = taste(eintrag->text());
            // An entry without a letter fails just as a repeated one does, and the message shows
            // its text.
            QVERIFY2(!t.isNull() && !tasten.contains(t), qPrintable(eintrag->text()));
            tasten += t;
            if (eintrag->menu()) menues << eintrag->menu();
        }
    }
}

// The first column chooses the dialog nebenfenster() builds, the rest are those of spalten().
void TestSprache::nebenfenster_data()
{
    QTest::addColumn<QString>("fenster");
    spalten();
    QTest::newRow("guide: caption") << "Kurzanleitung"
                                    << "Kurzanleitung"
                                    << ""
                                    << "Concise"
                                    << "Kurzanleitung";
    QTest::newRow("guide: text") << "Kurzanleitung"
                                 << "Text1"
                                 << "plainText"
                                 << "- To edit records:"
                                 << "- Rekorde bearbeiten:";
    QTest::newRow("info") << "InfoFenster"
                          << "Label2"
                          << ""
                          << "Special Thanks to:"
                          << "Besonderer Dank an:";
    QTest::newRow("restore: button") << "Sicherungsdialog"
                                     << "AbbrechenKnopf"
                                     << ""
                                     << "Cancel"
                                     << "Abbrechen";
    QTest::newRow("restore: caption") << "Sicherungsdialog"
                                      << "Sicherungsdialog"
                                      << ""
                                      << "Restore Backup"
                                      << "Sicherung wiederherstellen";
    QTest::newRow("restore: accessible name") << "Sicherungsdialog"
                                              << "SicherungenListe"
                                              << "accessibleName"
                                              << "Backups"
                                              << "Sicherungen";
}

void TestSprache::nebenfenster()
{
    QFETCH(QString, fenster);
    QFETCH(QString, englisch);
    std::unique_ptr<QDialog> dialog;
    // Any name other than the two compared here builds the restore dialog, with an empty list of
    // backups. A mistyped name in the table therefore shows up as a wrong text or a missing
    // control of that dialog.
    if (fenster == "Kurzanleitung"_L1)
        dialog = std::make_unique<Kurzanleitung>(nullptr);
    else if (fenster == "InfoFenster"_L1)
        dialog = std::make_unique<InfoFenster>(nullptr);
    else
        dialog = std::make_unique<Sicherungsdialog>(QList<Sicherungen::Sicherung>(), nullptr);
    dialog->show();
    QFETCH(QString, steuerelement);
    QFETCH(QString, eigenschaft);
    QFETCH(QString, deutsch);
    // The guide is long: its first line stands for it.
    const auto text = [&] {
        // section(…, 0, 0) keeps what stands before the first line break, here "- To edit
        // records:". The other rows are compared whole.
        const QString t = beschriftung(dialog.get(), steuerelement, eigenschaft);
        return eigenschaft == "plainText"_L1 ? t.section(u'\n', 0, 0) : t;
    };
    // The same three steps as in dreimal(), written out because the text has to pass through the
    // shortening above first.
    QCOMPARE(text(), englisch);
    sprechen(Sprache::Deutsch);
    QCOMPARE(text(), deutsch);
    sprechen(Sprache::Englisch);
    QCOMPARE(text(), englisch);
}

// The buttons travel through the table as plain int and are cast back in qtEigeneTexte().
void TestSprache::qtEigeneTexte_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("englisch");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("yes") << int(QMessageBox::Yes) << "&Yes"
                         << "&Ja";
    QTest::newRow("no") << int(QMessageBox::No) << "&No"
                        << "&Nein";
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << "Cancel"
                            << "Abbrechen";
}

// Qt's standard buttons, as the close question shows them, come from Qt's own translation.
void TestSprache::qtEigeneTexte()
{
    QFETCH(int, knopf);
    QFETCH(QString, englisch);
    QFETCH(QString, deutsch);
    // Each call builds a new box, so its buttons get their text in the language in force at that
    // moment. The box is not shown, and it carries all three buttons so that button() finds
    // whichever one the row asks for.
    const auto text = [knopf] {
        QMessageBox box(QMessageBox::NoIcon, {}, {},
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return box.button(QMessageBox::StandardButton(knopf))->text();
    };
    QCOMPARE(text(), englisch);
    sprechen(Sprache::Deutsch);
    QCOMPARE(text(), deutsch);
    // A box made once follows too.
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
    // The button box was made while German was in force, so an English caption can only be the
    // work of the change event.
    sprechen(Sprache::Englisch);
    QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), u"Cancel"_s);
}

// A box's context menu is Qt's own too.
void TestSprache::kontextmenue()
{
    const auto eintraege = [] {
        QLineEdit box;
        // createStandardContextMenu() hands the menu over to the caller. Declared after the line
        // edit, it is deleted before it.
        const std::unique_ptr<QMenu> menue(box.createStandardContextMenu());
        QStringList texte;
        // Qt appends the shortcut to the text after a tab; cutting there turns "&Copy", tab,
        // "Ctrl+C" into "&Copy".
        for (const QAction* eintrag : menue->actions())
            texte << eintrag->text().section(u'\t', 0, 0);
        return texte;
    };
    // Looks for a single entry, as the full list may differ between platforms. If it is missing,
    // the message prints all the entries found.
    QVERIFY2(eintraege().contains(u"&Copy"_s), qPrintable(eintraege().join(u", "_s)));
    sprechen(Sprache::Deutsch);
    QVERIFY2(eintraege().contains(u"&Kopieren"_s), qPrintable(eintraege().join(u", "_s)));
}

// A message's text and title, and the close question, in the language in force.
void TestSprache::meldung()
{
    sprechen(Sprache::Deutsch);
    QTemporaryDir ordner;
    Hauptform hauptform;
    // The answer is laid down before the call that raises the message, since nobody is there to
    // click it.
    Dialoghilfe::antworte(QMessageBox::Ok);
    // No file of this name was put into the directory, so opening it fails and raises the one
    // message counted next.
    hauptform.pfadOeffnen(ordner.filePath(u"fehlt.trk"_s));
    QCOMPARE(Dialoghilfe::gesehen().size(), 1);
    QCOMPARE(Dialoghilfe::gesehen().first().text, u"Die Datei kann nicht geöffnet werden!"_s);
    QCOMPARE(Dialoghilfe::gesehen().first().titel, u"Fehler!"_s);

    hauptform.pfadOeffnen(
        Testumgebung::dateiAnlegen(ordner, u"brevanto.trk"_s, beispiel(u"brevanto.trk"_s)));
    QVERIFY(hauptform.editor());
    // The typed letter leaves something unsaved, which is what makes Schliessen() ask. Cancel as
    // the answer must keep the window open, hence the false result.
    QTest::keyClicks(hauptform.editor()->findChild<QLineEdit*>(u"Text2"_s), u"x"_s);
    Dialoghilfe::antworte(QMessageBox::Cancel);
    QVERIFY(!hauptform.Schliessen());
    // The list still holds the first message from above, so the question is its last entry.
    QCOMPARE(Dialoghilfe::gesehen().last().text, u"Änderungen speichern?"_s);
}

void TestSprache::vergleichszeilen_data()
{
    QTest::addColumn<int>("leser");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QStringList>("zeilen");
    // Four lines for the four differences vergleichszeilen() builds, in the same order: three
    // fields, then the bytes. Both script rows share them, which is how the table states that
    // German changes nothing for a script.
    const QStringList englisch = {
        u"money: 9000 -> 4000"_s, u"cars[3]: added \"'97 Strix\""_s,
        u"cars[4]: removed \"'71 Targa\""_s,
        u"bytes outside the known fields: 2 differ, the first at offset 7"_s};
    QTest::newRow("a script, in English") << int(Vergleich::Leser::Skript) << u"en"_s << englisch;
    // --diff's words do not follow the language.
    QTest::newRow("a script, in German") << int(Vergleich::Leser::Skript) << u"de"_s << englisch;
    QTest::newRow("a player, in German")
        << int(Vergleich::Leser::Spieler) << u"de"_s
        << QStringList{u"money: 9000 -> 4000"_s, u"cars[3]: hinzugefügt \"'97 Strix\""_s,
                       u"cars[4]: entfernt \"'71 Targa\""_s,
                       u"Bytes außerhalb der bekannten Felder: 2 weichen ab, das erste bei "
                       "Versatz 7"_s};
}

// The lines of the close question's details, Show Changes and the restore dialog in the
// player's language; the keys and values as --diff prints them.
void TestSprache::vergleichszeilen()
{
    QFETCH(int, leser);
    QFETCH(QString, sprache);
    QFETCH(QStringList, zeilen);
    sprechen(sprache);
    Vergleich::Unterschiede u;
    // An undefined old value stands for something added, an undefined new one for something
    // removed. The text in fourth place is printed instead of the value: the line for cars[3] must
    // show '97 Strix and not x. money has no such text, so its numbers appear.
    u.felder = {
        {u"money"_s, 9000, 4000},
        {u"cars[3]"_s, QJsonValue(QJsonValue::Undefined), QJsonValue(u"x"_s), u"'97 Strix"_s},
        {u"cars[4]"_s, QJsonValue(u"y"_s), QJsonValue(QJsonValue::Undefined), u"'71 Targa"_s}};
    // The 2 is the number of differing bytes and the 7 the offset of the first, as the last
    // expected line reads.
    u.bytes = Vergleich::Bytes{2, 7, 7};
    QCOMPARE(Vergleich::zeilen(u, Vergleich::Leser(leser)), zeilen);
}

// Switching keeps every typed text, the box's own edit marker and the window's changed state;
// the file saved afterwards is the one English saves.
void TestSprache::getipptesBleibt()
{
    QByteArray gespeichert[2];
    // The first run saves under German, the second under English, with all other steps alike. Each
    // gets a directory and a fresh copy of its own, so the second does not start from what the
    // first has saved.
    for (int lauf = 0; lauf < 2; ++lauf) {
        QTemporaryDir ordner;
        const QString pfad =
            Testumgebung::dateiAnlegen(ordner, u"replay.rpl"_s, beispiel(u"replay.rpl"_s));
        Hauptform hauptform;
        hauptform.pfadOeffnen(pfad);
        QVERIFY(hauptform.editor());
        auto* box = hauptform.editor()->findChild<QLineEdit*>(u"Text1"_s);
        QVERIFY(box);
        // With everything selected, the typing replaces the old name; otherwise "Kim" would be
        // added to it and the comparison below would fail.
        box->selectAll();
        QTest::keyClicks(box, u"Kim"_s);
        sprechen(lauf == 0 ? Sprache::Deutsch : Sprache::Englisch);
        QCOMPARE(box->text(), u"Kim"_s);
        // QLineEdit clears this marker in setText(). A switch that filled the box again with the
        // same text would pass the comparison above and be caught here.
        QVERIFY(box->isModified());
        QVERIFY(hauptform.editor()->geaendert());
        QVERIFY(hauptform.Speichern());
        gespeichert[lauf] = Testumgebung::dateiLesen(pfad);
        // Only after saving, so that the first run really saves in German and the second one types
        // in English as the first did.
        sprechen(Sprache::Englisch);
    }
    QCOMPARE(gespeichert[0], gespeichert[1]);
}

// The Help menu's choice applies at once and is what the next start reads.
void TestSprache::wahlBleibtGespeichert()
{
    Hauptform hauptform;
    auto* deutsch = hauptform.findChild<QAction*>(u"SpracheDeutschMNU"_s);
    auto* system = hauptform.findChild<QAction*>(u"SpracheSystemMNU"_s);
    QVERIFY(deutsch && system);
    // Holds as long as no other choice has been stored before this test.
    QVERIFY(system->isChecked());
    deutsch->trigger();
    // The menu entry is triggered directly, without sprechen(), so the posted change has to be
    // delivered by hand before the menu title is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(Sprache::aktuell(), u"de"_s);
    QCOMPARE(Einstellungen::sprache(), u"de"_s);
    QCOMPARE(beschriftung(&hauptform, u"HilfeMNU"_s, {}), u"&Hilfe"_s);
    // A second frame built while the first is still open stands in for the next start: its check
    // mark has to come from the stored choice.
    Hauptform naechste;
    QVERIFY(naechste.findChild<QAction*>(u"SpracheDeutschMNU"_s)->isChecked());
    hauptform.findChild<QAction*>(u"SpracheEnglischMNU"_s)->trigger();
    QCOMPARE(Sprache::aktuell(), u"en"_s);
    // Ends on the system entry, the state the check at the top expects. Only the stored word is
    // compared, because the language that follows from it depends on the machine.
    system->trigger();
    QCOMPARE(Einstellungen::sprache(), u"system"_s);
}

// The words of every field and control, which tooltips, accessible names and --help show, and
// the Edit menu's name of a step in it: a field added without its German fails here. "Name"
// reads the same in both.
void TestSprache::jedesFeldUebersetzt()
{
    const QStringList gleich = {u"Name"_s};
    sprechen(Sprache::Deutsch);
    QStringList fehlend;
    for (const Dateiart& art : Dispatch::tabelle()) {
        // A file type without a field description has no words to check.
        if (!art.felder) continue;
        const Felder::Beschreibung& b = art.felder();
        QStringList worte;
        for (const Felder::Feld& f : b.felder)
            worte << f.worte << f.anzeige.name;
        for (const Felder::Steuerelement& s : b.steuerelemente)
            worte << s.worte << s.anzeige.name;
        // as_const keeps the loop from detaching the list. A word counts as missing when its
        // translation equals the source, which is also how a rightly identical one looks, so such
        // words have to be listed in gleich. Empty words are passed over.
        for (const QString& w : std::as_const(worte))
            if (!w.isEmpty() && !gleich.contains(w) && Felder::uebersetzt(w) == w)
                fehlend << art.endung + u": "_s + w;
        // The Edit menu names a step by its field's key.
        for (const Felder::Feld& f : b.felder) {
            // Steps are looked up under the context "Verlauf" and not through
            // Felder::uebersetzt(), so a word translated for its field may still be missing here.
            // translate() returns the source text when it finds nothing.
            const QString schritt = Verlauf::schrittname(f.muster);
            if (!gleich.contains(schritt) &&
                QCoreApplication::translate("Verlauf", schritt.toUtf8().constData()) == schritt)
                fehlend << art.endung + u": the step "_s + schritt;
        }
    }
    // Checked after the loops, so one run lists all the missing words, one to a line, each with
    // the ending of its file type in front.
    QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(u'\n')));
}
