#pragma once

#include "base/Daten.h"
#include "base/Ergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>

// Text fields of the game's files: one byte per character in the code page of `codepage()`.
namespace Textfeld {

// Windows' ANSI code page where it is single-byte (1250 to 1258, 874); otherwise, and on
// every other system, Windows-1252.
int codepage();

QString dekodieren(QByteArrayView bytes);
// A character the code page lacks becomes "?".
QByteArray kodieren(const QString& text);

// The first `zeichen` characters of `text`, counted as characters (a character outside the basic
// plane is one, as it becomes one byte), never as UTF-16 units.
QString kuerzen(const QString& text, int zeichen);
// The number of characters, counted the same way.
qsizetype zeichenzahl(const QString& text);
// What a field of `zeichen` characters keeps of `text`: cut by characters, "?" for what the
// code page lacks. A box shows this once its text is stored, so box and file agree.
QString speicherbar(const QString& text, int zeichen);

enum class Abschluss {
    EineNull,   // the characters, then one zero byte; the bytes behind it are kept
    Aufgefuellt // the characters, then zero bytes up to the field's full width
};

// Reads up to the first zero byte or `breite` bytes, never past the end of the image.
QString lesen(const unsigned char* bild, qint64 groesse, qint64 offset, int breite);
// Writes nothing and fails when the field does not lie inside the image.
// With Aufgefuellt a text longer than the field is cut to `breite` bytes.
Ergebnis<> schreiben(unsigned char* bild, qint64 groesse, qint64 offset, const QString& text,
                     Abschluss abschluss, int breite = 0);

// The same on a file's image, Puffer unless told.
QString lesen(qint64 offset, int breite, const Daten::Bild& bild = Daten::Bild::puffer());
// The field's bytes that `lesen` decodes.
QByteArrayView bytes(qint64 offset, int breite, const Daten::Bild& bild = Daten::Bild::puffer());
// Writes into Puffer.
Ergebnis<> schreiben(qint64 offset, const QString& text, Abschluss abschluss, int breite = 0);

// A field's bytes held in place, for records read in bulk: no allocation until the text is
// wanted. `text()` is what `lesen` gives.
template <int Breite> class Rohtext
{
public:
    static Rohtext lesen(qint64 offset, const Daten::Bild& bild = Daten::Bild::puffer())
    {
        Rohtext r;
        const QByteArrayView b = bytes(offset, Breite, bild);
        std::copy(b.begin(), b.end(), r.m_bytes.begin());
        r.m_laenge = b.size();
        return r;
    }
    QByteArrayView ansicht() const { return {m_bytes.data(), m_laenge}; }
    QString text() const { return dekodieren(ansicht()); }
    friend bool operator==(const Rohtext& a, const Rohtext& b)
    {
        return a.ansicht() == b.ansicht();
    }

private:
    std::array<char, Breite> m_bytes{};
    qsizetype m_laenge = 0;
};

} // namespace Textfeld
