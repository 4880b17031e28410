#include "app/Auszugsausgabe.h"
#include "app/Hauptform.h"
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

    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    Hauptform hauptform;
    hauptform.show();
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1) hauptform.pfadOeffnen(argumente.at(1));
    return app.exec();
}
