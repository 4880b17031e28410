// Writes the sample files into samples/ (or the folder given as argument), deterministically.
#include "Beispiele.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("samples");
    QDir().mkpath(ordner);
    using Beispiel = void (*)(const QString&);
    const Beispiel beispiele[] = {
        nullptr, beispielTrk, beispielProfil, beispielReplay, beispielRoadster,
    };
    for (Beispiel beispiel : beispiele)
        if (beispiel) beispiel(ordner);
    return 0;
}
