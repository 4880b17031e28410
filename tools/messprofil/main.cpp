// Writes the profiles the measuring scripts time the editor on: the sample profile with N cars
// of its own (at most as many as the car table leaves beside the catalogue), or with its rest
// grown to a file of N bytes.
// Usage: brevanto-messprofil autos N FILE | brevanto-messprofil bytes N FILE
#include "Profilbau.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    bool zahl = false;
    const qint64 n = argumente.size() == 4 ? argumente[2].toLongLong(&zahl) : 0;
    const QString art = argumente.value(1);
    QByteArray profil;
    if (zahl && art == QLatin1String("autos") && n >= 0 && n <= Profilbau::groessteAutozahl()) {
        profil = Profilbau::mitAutos(int(n));
    } else if (zahl && art == QLatin1String("bytes") && n >= Profilbau::beispielprofil().size()) {
        // Bytes no window reads, as the game may keep after the name; random, so nothing in
        // the editor can take a short cut through them.
        profil = Profilbau::beispielprofil();
        QByteArray rest(n - profil.size(), Qt::Uninitialized);
        QRandomGenerator zufall(34);
        for (char& c : rest)
            c = char(zufall.generate() & 0xFF);
        profil += rest;
    } else {
        std::fprintf(stderr, "Usage: %s autos N FILE | %s bytes N FILE\n", argv[0], argv[0]);
        return 2;
    }
    QFile datei(argumente[3]);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(profil) != profil.size()) return 2;
    return datei.flush() ? 0 : 2;
}
