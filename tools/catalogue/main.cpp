// Writes the built-in car catalogue, deterministically, from the table in Autotabelle.cpp:
// the records into resources/Autos.bin and the reader's table into src/profile/Katalogtabelle.cpp.
// Run from the repository root (or give the root as argument) and commit both files.
#include "Autotabelle.h"
#include "base/Textfeld.h"
#include "profile/Autoliste.h"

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

// A small generator of our own, so the bytes never depend on a library's random numbers.
class Zufall
{
public:
    explicit Zufall(quint32 keim) : m_zustand(keim ? keim : 1u) {}
    unsigned char naechstes()
    {
        m_zustand = m_zustand * 1664525u + 1013904223u;
        return static_cast<unsigned char>(m_zustand >> 24);
    }

private:
    quint32 m_zustand;
};

quint32 streuwert(const QByteArray& bytes)
{
    quint32 h = 2166136261u;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void textSetzen(QByteArray& satz, Autosatz::Feld feld, const char* text)
{
    const QString inhalt = QString::fromUtf8(text);
    if (Textfeld::kodieren(inhalt).size() >= feld.breite || inhalt.contains(u'?'))
        abbrechen(QStringLiteral("\"%1\" does not fit its field").arg(inhalt));
    Textfeld::schreiben(reinterpret_cast<unsigned char*>(satz.data()), satz.size(), feld.offset,
                        inhalt, Textfeld::Abschluss::Aufgefuellt, feld.breite);
}

void zahlSetzen(QByteArray& satz, int offset, int wert)
{
    for (int i = 0; i < 4; ++i)
        satz[offset + i] = char((wert >> (8 * i)) & 0xFF);
}

QByteArray satzBauen(const Autozeile& zeile)
{
    const int laenge = Autosatz::Kopf + 8 * (zeile.a + zeile.b);
    if (laenge < 2032 || laenge > 2160)
        abbrechen(
            QStringLiteral("%1 would be %2 bytes long").arg(zeile.fahreigenschaften).arg(laenge));
    const QString name = QString::fromUtf8(zeile.langerName);
    if (name.size() < 4 || name[0] != u'\'' || !name[1].isDigit() || !name[2].isDigit() ||
        name[3] != u' ')
        abbrechen(QStringLiteral("\"%1\" does not begin with a year").arg(name));

    // The bytes the editor never interprets: filler of our own, seeded by the car's texts so
    // that equal cars get equal records.
    QByteArray satz(laenge, '\0');
    Zufall zufall(streuwert(QByteArray(zeile.langerName) + '|' + zeile.texturen + '|' +
                            zeile.fahreigenschaften + '|' + zeile.kurzerName));
    for (char& byte : satz)
        byte = char(zufall.naechstes());

    textSetzen(satz, Autosatz::LangerName, zeile.langerName);
    textSetzen(satz, Autosatz::KurzerName, zeile.kurzerName);
    textSetzen(satz, Autosatz::Texturen, zeile.texturen);
    textSetzen(satz, Autosatz::Fahreigenschaften, zeile.fahreigenschaften);
    zahlSetzen(satz, Autosatz::ZaehlerA, zeile.a);
    zahlSetzen(satz, Autosatz::ZaehlerB, zeile.b);
    return satz;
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
    for (const Autozeile& zeile : Autotabelle) {
        const QByteArray schluessel =
            QByteArray(zeile.langerName) + '|' + zeile.texturen + '|' + zeile.fahreigenschaften;
        QByteArray satz = satzBauen(zeile);
        if (bisher.contains(schluessel)) {
            if (bisher.value(schluessel).size() != satz.size())
                abbrechen(QStringLiteral("the copy of %1 differs in length").arg(zeile.texturen));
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

    if (block.size() != 176360)
        abbrechen(QStringLiteral("the block is %1 bytes long, not 176360").arg(block.size()));
    schreiben(wurzel.filePath(QStringLiteral("resources/Autos.bin")), block);
    schreiben(wurzel.filePath(QStringLiteral("src/profile/Katalogtabelle.cpp")), tabelle.toUtf8());
    return 0;
}
