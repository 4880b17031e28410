// Writes the manual page with its FIELDS section made from the kinds' descriptions:
// brevanto-handbuch VORLAGE ZIEL [SPRACHE]. The line "@FELDER@" of VORLAGE becomes the section,
// in the language SPRACHE (English without it).
#include "app/cli/Feldliste.h"
#include "app/files/Dispatch.h"
#include "base/Anwendung.h"
#include "base/Sprache.h"

#include <QCoreApplication>

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: brevanto-handbuch TEMPLATE TARGET [LANGUAGE]\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    Anwendung::ressourcenLaden();
    Sprache::einsetzen(argc == 4 ? QString::fromLatin1(argv[3]) : QString(Sprache::Englisch));
    QFile vorlage(QString::fromLocal8Bit(argv[1]));
    if (!vorlage.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "brevanto-handbuch: cannot read %s\n", argv[1]);
        return 1;
    }
    QString seite = QString::fromUtf8(vorlage.readAll());
    const QString marke = QStringLiteral("@FELDER@\n");
    if (seite.count(marke) != 1) {
        std::fprintf(stderr, "brevanto-handbuch: %s has no single @FELDER@ line\n", argv[1]);
        return 1;
    }
    seite.replace(marke, Feldliste::roff(Dispatch::tabelle()));
    QFile ziel(QString::fromLocal8Bit(argv[2]));
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) || ziel.write(seite.toUtf8()) < 0 ||
        !ziel.flush()) {
        std::fprintf(stderr, "brevanto-handbuch: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
