// Writes the built-in car catalogue, deterministically, from the table in Autotabelle.cpp:
// the records into resources/Autos.bin and the reader's table into src/profile/Katalogtabelle.cpp.
// Run from the repository root (or give the root as argument) and commit both files.
#include "Autotabelle.h"
#include "Profilbau.h"
#include "base/Textfeld.h"
#include "profile/Autoliste.h"
#include "profile/Katalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

[[noreturn]] void abbrechen(const QString& grund)
{
    std::fprintf(stderr, "brevanto-catalogue: %s\n", qPrintable(grund));
    std::exit(1);
}

QString text(const char* utf8, int breite)
{
    const QString inhalt = QString::fromUtf8(utf8);
    // Every field keeps a zero byte, and every character must survive the code page.
    if (Textfeld::kodieren(inhalt).size() >= breite || inhalt.contains(u'?'))
        abbrechen(QStringLiteral("\"%1\" does not fit its field").arg(inhalt));
    return inhalt;
}

// The bytes the editor never interprets come from the shared record builder; the seed keeps
// neighbouring cars apart.
QByteArray satzBauen(const Autozeile& zeile, int nummer)
{
    const int laenge = Autosatz::Kopf + 8 * (zeile.a + zeile.b);
    if (laenge < 2032 || laenge > 2160)
        abbrechen(QStringLiteral("%1 would be %2 bytes long")
                      .arg(QString::fromUtf8(zeile.fahreigenschaften))
                      .arg(laenge));
    const QString name = text(zeile.langerName, Autosatz::LangerName.breite);
    if (name.size() < 4 || name[0] != u'\'' || !name[1].isDigit() || !name[2].isDigit() ||
        name[3] != u' ')
        abbrechen(QStringLiteral("\"%1\" does not begin with a year").arg(name));
    return Profilbau::autosatz({name, text(zeile.kurzerName, Autosatz::KurzerName.breite),
                                text(zeile.texturen, Autosatz::Texturen.breite),
                                text(zeile.fahreigenschaften, Autosatz::Fahreigenschaften.breite),
                                zeile.a, zeile.b, static_cast<unsigned char>(nummer)});
}

// A car that repeats an earlier car's three texts is a revised copy of it: six bytes of its
// driving data differ, nothing else.
void ueberarbeiten(QByteArray& satz)
{
    for (int offset : {240, 241, 612, 613, 1500, 1501})
        satz[offset] = char(static_cast<unsigned char>(satz[offset]) ^ 0x5A);
}

QString cText(const char* text)
{
    QString ergebnis = QString::fromUtf8(text);
    ergebnis.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + ergebnis + u'"';
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        abbrechen(QStringLiteral("cannot write %1").arg(pfad));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QDir wurzel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    QByteArray block;
    QString tabelle;
    QTextStream zeilen(&tabelle);
    zeilen
        << "// Made by brevanto-catalogue together with resources/Autos.bin: change the table in\n"
           "// tools/catalogue and run it again.\n"
           "#include \"profile/Katalog.h\"\n\n"
           "namespace Katalog {\n\n"
           "// Long name, texture set, driving properties, first and last byte in the block.\n"
           "// clang-format off\n"
           "const Zeile Tabelle[Zeilenzahl] = {\n";
    QHash<QByteArray, QByteArray> bisher;
    for (int nummer = 1; nummer <= Autozeilenzahl; ++nummer) {
        const Autozeile& zeile = Autotabelle[nummer - 1];
        const QByteArray schluessel =
            QByteArray(zeile.langerName) + '|' + zeile.texturen + '|' + zeile.fahreigenschaften;
        QByteArray satz = satzBauen(zeile, nummer);
        if (bisher.contains(schluessel)) {
            if (bisher.value(schluessel).size() != satz.size())
                abbrechen(QStringLiteral("the copy of %1 differs in length")
                              .arg(QString::fromUtf8(zeile.texturen)));
            satz = bisher.value(schluessel);
            ueberarbeiten(satz);
        } else {
            bisher.insert(schluessel, satz);
        }
        const qsizetype start = block.size();
        block += satz;
        zeilen << "    {" << cText(zeile.langerName) << ", " << cText(zeile.texturen) << ", "
               << cText(zeile.fahreigenschaften) << ", " << start << ", " << block.size() - 1
               << "},\n";
    }
    zeilen << "};\n// clang-format on\n\n} // namespace Katalog\n";
    zeilen.flush();

    if (block.size() != Katalog::Blockgroesse)
        abbrechen(QStringLiteral("the block is %1 bytes long, not %2")
                      .arg(block.size())
                      .arg(Katalog::Blockgroesse));
    schreiben(wurzel.filePath(QStringLiteral("resources/Autos.bin")), block);
    schreiben(wurzel.filePath(QStringLiteral("src/profile/Katalogtabelle.cpp")), tabelle.toUtf8());
    return 0;
}
