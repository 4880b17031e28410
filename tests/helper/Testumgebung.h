#pragma once

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTest>

#include <optional>

class QTemporaryDir;
class Editorfenster;

// What every test program sets up: settings in a temporary folder, Qt's own dialogs answered
// through Dialoghilfe, a fixed locale and the application's font.
namespace Testumgebung {

void einrichten(QApplication& app);

// Fixtures: a file with given bytes, a file's bytes, and an image loaded as if opened.
QString dateiAnlegen(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt);
QByteArray dateiLesen(const QString& pfad);
// A FIFO at `pfad`; false where the system has none.
bool fifoAnlegen(const QString& pfad);
void bildLaden(const QByteArray& inhalt);
// What the backups' index in `ordner` says: the original of each copy's name, by name.
QHash<QString, QString> sicherungsindex(const QString& ordner);
QByteArray bildAuslesen(qint64 laenge);

#ifdef Q_OS_WIN
// Holds a file open as another program does: by default as the game does while it runs,
// reading and writing shared, deleting and replacing not.
class Offengehalten
{
public:
    enum class Teilen { Nichts, Lesen, LesenSchreiben, Alles };
    explicit Offengehalten(const QString& pfad, Teilen teilen = Teilen::LesenSchreiben);
    ~Offengehalten();
    Offengehalten(const Offengehalten&) = delete;
    Offengehalten& operator=(const Offengehalten&) = delete;
    bool offen() const;

private:
    void* m_griff = nullptr;
};
#endif

// Opens a kind's window as the frame does, but on its own: fills it from the image and shows it.
// A refused file shows its message (through the message helper) and gives none.
Editorfenster* fensterOeffnen(Editorfenster* fenster);
template <typename T> T* oeffnen()
{
    return static_cast<T*>(fensterOeffnen(new T));
}
// Deletes every window fensterOeffnen opened that still lives: a test's cleanup, so the next
// test starts with none.
void alleSchliessen();
// The widget or one of its parents was hidden (a closed window waiting for its deletion).
bool verborgen(const QWidget* w);
// The window of that class that is open, in a frame or on its own; none when none is. Two
// open would make the answer depend on the order of QApplication::allWidgets(), which is not
// fixed: that stops the test.
template <typename T> T* offenesFenster()
{
    T* gefunden = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* f = qobject_cast<T*>(w);
        if (!f || verborgen(f)) continue;
        QTEST_ASSERT_X(!gefunden, "offenesFenster", "more than one window of the class is open");
        gefunden = f;
    }
    return gefunden;
}

// Which test classes of the program run, with which arguments. A run that names test functions
// (`tst_profile speichernBenenntUm`) gives each class only those it has and skips a class that
// has none; a report file given with -o gets the class's number appended (FILE.1, FILE.2, ...),
// so that one class's report does not replace another's: under Wine a file is the only way
// out for them.
class Auswahl
{
public:
    explicit Auswahl(const QStringList& argumente);
    // The arguments for the `nummer`th class; none when it has none of the functions named.
    std::optional<QStringList> fuer(const QMetaObject& klasse, int nummer);
    // The functions named that no class had.
    QStringList unbekannt() const;

private:
    QStringList m_argumente;
    // Where in m_argumente the test functions stand.
    QList<qsizetype> m_funktionen;
    QStringList m_unbekannt;
};

template <typename Test> int einenAusfuehren(Auswahl& auswahl, int& nummer)
{
    Test test;
    const std::optional<QStringList> argumente = auswahl.fuer(Test::staticMetaObject, ++nummer);
    return argumente ? QTest::qExec(&test, *argumente) : 0;
}

template <typename... Tests> int alleAusfuehren(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    einrichten(app);
    Auswahl auswahl(QApplication::arguments());
    int ergebnis = 0;
    int nummer = 0;
    ((ergebnis |= einenAusfuehren<Tests>(auswahl, nummer)), ...);
    for (const QString& name : auswahl.unbekannt()) {
        qWarning("Unknown test function: %s", qPrintable(name));
        ergebnis |= 1;
    }
    return ergebnis;
}

} // namespace Testumgebung

#define BREVANTO_TEST_MAIN(...)                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return Testumgebung::alleAusfuehren<__VA_ARGS__>(argc, argv);                              \
    }
