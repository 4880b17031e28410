#include "base/Textfeld.h"

#include "base/Daten.h"

#include <QCoreApplication>
#include <QHash>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <array>
#include <cstring>

namespace Textfeld {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves undefined
// map to the control characters of the same value, as Windows itself does, so they survive.
constexpr char16_t Zeichen80bis9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Tabelle
{
    std::array<char16_t, 256> zeichen{};
    QHash<char32_t, char> bytes; // the bytes 0x80..0xFF by their character
};

std::array<char16_t, 256> zeichenDerCodepage(int nummer)
{
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = b >= 0x80 && b <= 0x9F ? Zeichen80bis9F[b - 0x80] : char16_t(b);
#ifdef Q_OS_WIN
    // Windows knows every code page it may name; Windows-1252 stays ours, so that a file reads
    // the same on both systems.
    if (nummer != 1252) {
        for (int b = 0x80; b < 256; ++b) {
            const char einzeln = char(b);
            wchar_t zeichen = 0;
            if (MultiByteToWideChar(UINT(nummer), 0, &einzeln, 1, &zeichen, 1) == 1)
                t[b] = char16_t(zeichen);
            else
                t[b] = char16_t(b); // undefined: kept as the control or Latin-1 character
        }
    }
#else
    Q_UNUSED(nummer);
#endif
    return t;
}

const Tabelle& tabelle()
{
    static const Tabelle tabelle = [] {
        Tabelle t;
        t.zeichen = zeichenDerCodepage(codepage());
        // The first byte wins where a code page maps two to one character, so every byte that
        // a file holds reads back as itself.
        for (int b = 0x80; b < 256; ++b)
            if (!t.bytes.contains(t.zeichen[b])) t.bytes.insert(t.zeichen[b], char(b));
        return t;
    }();
    return tabelle;
}

} // namespace

int codepage()
{
#ifdef Q_OS_WIN
    // The game writes its texts in the system's ANSI code page; one of several bytes per
    // character cannot fit its fields, so those systems get the game's usual Windows-1252.
    const UINT system = GetACP();
    if ((system >= 1250 && system <= 1258) || system == 874) return int(system);
#endif
    return 1252;
}

QString dekodieren(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return {};
    const std::array<char16_t, 256>& zeichen = tabelle().zeichen;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (char c : bytes)
        *ziel++ = zeichen[static_cast<unsigned char>(c)];
    return text;
}

QByteArray kodieren(const QString& text)
{
    const QHash<char32_t, char>& rueckwaerts = tabelle().bytes;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t z : text.toUcs4()) {
        if (z < 0x80)
            bytes.append(char(z));
        else
            bytes.append(rueckwaerts.value(z, '?'));
    }
    return bytes;
}

QString kuerzen(const QString& text, int zeichen)
{
    if (zeichen <= 0) return {};
    qsizetype i = 0;
    for (int n = 0; n < zeichen && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                 ? 2
                 : 1;
    return text.left(i);
}

QString speicherbar(const QString& text, int zeichen)
{
    return dekodieren(kodieren(kuerzen(text, zeichen)));
}

qsizetype zeichenzahl(const QString& text)
{
    return text.toUcs4().size();
}

namespace {

QByteArrayView feld(const unsigned char* bild, qint64 groesse, qint64 offset, int breite)
{
    if (offset < 0 || offset >= groesse || breite <= 0) return {};
    const qint64 ende = std::min(groesse, offset + breite);
    const auto* anfang = reinterpret_cast<const char*>(bild + offset);
    const auto* null = static_cast<const char*>(std::memchr(anfang, 0, size_t(ende - offset)));
    return QByteArrayView(anfang, null ? null - anfang : ende - offset);
}

} // namespace

QString lesen(const unsigned char* bild, qint64 groesse, qint64 offset, int breite)
{
    return dekodieren(feld(bild, groesse, offset, breite));
}

Ergebnis<> schreiben(unsigned char* bild, qint64 groesse, qint64 offset, const QString& text,
                     Abschluss abschluss, int breite)
{
    QByteArray bytes = kodieren(text);
    if (abschluss == Abschluss::Aufgefuellt) {
        bytes.truncate(breite);
        bytes.append(QByteArray(breite - bytes.size(), '\0'));
    } else {
        bytes.append('\0');
    }
    if (offset < 0 || offset > groesse - bytes.size())
        return Fehlschlag(
            QCoreApplication::translate("Textfeld", "the text field at %1 leaves the image")
                .arg(offset));
    std::copy(bytes.cbegin(), bytes.cend(), bild + offset);
    return {};
}

QString lesen(qint64 offset, int breite)
{
    return lesen(Daten::Puffer, Daten::PufferGroesse, offset, breite);
}

QByteArrayView bytes(qint64 offset, int breite)
{
    return feld(Daten::Puffer, Daten::PufferGroesse, offset, breite);
}

Ergebnis<> schreiben(qint64 offset, const QString& text, Abschluss abschluss, int breite)
{
    return schreiben(Daten::Puffer, Daten::PufferGroesse, offset, text, abschluss, breite);
}

} // namespace Textfeld
