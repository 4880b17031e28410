#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTest>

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
QByteArray bildAuslesen(qint64 laenge);

#ifdef Q_OS_WIN
// Holds a file open as another program does: by default as the game does while it runs,
// reading and writing shared, deleting and replacing not.
class Offengehalten
{
public:
    enum class Teilen { Nichts, Lesen, LesenSchreiben };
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

// The arguments for the `nummer`th test class of the program. A report file given with -o gets
// the number appended (FILE.1, FILE.2, ...), so that one class's report does not replace
// another's: under Wine a file is the only way out for them.
QStringList argumenteFuer(const QStringList& argumente, int nummer);

template <typename Test> int einenAusfuehren(const QStringList& argumente, int& nummer)
{
    Test test;
    return QTest::qExec(&test, argumenteFuer(argumente, ++nummer));
}

template <typename... Tests> int alleAusfuehren(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    einrichten(app);
    const QStringList argumente = QApplication::arguments();
    int ergebnis = 0;
    int nummer = 0;
    ((ergebnis |= einenAusfuehren<Tests>(argumente, nummer)), ...);
    return ergebnis;
}

} // namespace Testumgebung

#define BREVANTO_TEST_MAIN(...)                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return Testumgebung::alleAusfuehren<__VA_ARGS__>(argc, argv);                              \
    }
