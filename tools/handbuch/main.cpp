// Writes the manual page with its FIELDS section made from the kinds' descriptions:
// brevanto-handbuch VORLAGE ZIEL. The line "@FELDER@" of VORLAGE becomes the section.
#include "app/cli/Feldliste.h"
#include "app/files/Dispatch.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: brevanto-handbuch TEMPLATE TARGET\n", stderr);
        return 2;
    }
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
