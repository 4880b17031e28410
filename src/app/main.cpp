/*
 * Runs one of three modes, picked from the raw arguments before any application object exists: the
 * two printing modes need only a QCoreApplication and so no display, while the window needs a
 * QApplication. Each printing branch returns on its own, so a process creates just one of these
 * objects.
 */
#include "app/Auszugsausgabe.h"
#include "app/Hauptform.h"
#include "app/Sicherungen.h"
#include "base/Anwendung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
        QCoreApplication app(argc, argv);
        Anwendung::ressourcenLaden();
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        aus.setEncoding(QStringConverter::Utf8);
        return Auszugsausgabe::ausgeben(QString::fromLocal8Bit(argv[2]), aus, fehler);
    }

    if (argc == 3 && std::strcmp(argv[1], "--backups") == 0) {
        QCoreApplication app(argc, argv);
        // The data folder is named after these, as in the window's run.
        QCoreApplication::setApplicationName(QStringLiteral("Brevanto-Editor"));
        QCoreApplication::setOrganizationName(QStringLiteral("Brevanto-Editor"));
        QTextStream aus(stdout);
        aus.setEncoding(QStringConverter::Utf8);
        Sicherungen::auflisten(QString::fromLocal8Bit(argv[2]), aus);
        return 0;
    }

    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    Hauptform hauptform;
    hauptform.show();
    // Read after QApplication has taken out the options it handles itself, such as -style; entry 0
    // is the program.
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1) hauptform.pfadOeffnen(argumente.at(1));
    return app.exec();
}
