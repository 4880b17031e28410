// Writes the fuzz targets' seeds and past findings into tests/fuzz (or the folder given), and
// copies the sample files into the seeds: brevanto-fuzzkorpus [FOLDER [SAMPLES]].
#include "Korpus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Creates missing parent folders first, since QFile::open does not. An existing file is
// overwritten, and the result is true only if write took every byte.
bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

bool beispieleKopieren(const QDir& beispiele, const QDir& ziel)
{
    bool ok = true;
    for (const QFileInfo& info : beispiele.entryInfoList(QDir::Files)) {
        QFile datei(info.filePath());
        // Every sample is a file of a kind the targets take.
        const QString art = info.suffix().toLower();
        ok = datei.open(QIODevice::ReadOnly) &&
             schreiben(ziel.filePath(QStringLiteral("corpus/") + art + QLatin1Char('/') +
                                     info.fileName()),
                       datei.readAll()) &&
             ok;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tests/fuzz"));
    const QDir beispiele(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("samples"));
    bool ok = beispieleKopieren(beispiele, ziel);
    // Runs after the samples, so a generated file replaces a sample copied to the same path.
    for (const Korpus::Datei& datei : Korpus::saatgut() + Korpus::funde())
        ok = schreiben(ziel.filePath(datei.pfad), datei.inhalt) && ok;
    if (!ok) std::fprintf(stderr, "Not every file could be written.\n");
    return ok ? 0 : 1;
}
