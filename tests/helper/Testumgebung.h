#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTest>

class QTemporaryDir;

// What every test program sets up: settings in a temporary folder, Qt's own dialogs answered
// through Dialoghilfe, a fixed locale and the application's font.
namespace Testumgebung {

void einrichten(QApplication& app);

// Fixtures: a file with given bytes, a file's bytes, and an image loaded as if opened.
QString dateiAnlegen(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt);
QByteArray dateiLesen(const QString& pfad);
void bildLaden(const QByteArray& inhalt);
QByteArray bildAuslesen(qint64 laenge);

template <typename Test> int einenAusfuehren(int argc, char** argv)
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}

template <typename... Tests> int alleAusfuehren(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    einrichten(app);
    int ergebnis = 0;
    ((ergebnis |= einenAusfuehren<Tests>(argc, argv)), ...);
    return ergebnis;
}

} // namespace Testumgebung

#define BREVANTO_TEST_MAIN(...)                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return Testumgebung::alleAusfuehren<__VA_ARGS__>(argc, argv);                              \
    }
