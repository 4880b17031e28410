// Writes the sample files into samples/ (or the folder given as argument), deterministically.
#include "Beispiele.h"
#include "Register.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("samples");
    QDir().mkpath(ordner);
    for (const Beispiel& beispiel : Register<Beispiel>::alle())
        beispiel.schreiben(ordner);
    return 0;
}
