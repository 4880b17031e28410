#include "base/Textfeld.h"

#include "base/Daten.h"

#include <QHash>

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

const QHash<char32_t, char>& rueckwaerts()
{
    static const QHash<char32_t, char> tabelle = [] {
        QHash<char32_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(Zeichen80bis9F[i], char(0x80 + i));
        return t;
    }();
    return tabelle;
}

} // namespace

QString dekodieren(QByteArrayView bytes)
{
    static constexpr std::array<char16_t, 256> Tabelle = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = b >= 0x80 && b <= 0x9F ? Zeichen80bis9F[b - 0x80] : char16_t(b);
        return t;
    }();
    if (bytes.isEmpty()) return {};
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (char c : bytes)
        *ziel++ = Tabelle[static_cast<unsigned char>(c)];
    return text;
}

QByteArray kodieren(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t z : text.toUcs4()) {
        if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
            bytes.append(char(z));
        else
            bytes.append(rueckwaerts().value(z, '?'));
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

bool schreiben(unsigned char* bild, qint64 groesse, qint64 offset, const QString& text,
               Abschluss abschluss, int breite)
{
    QByteArray bytes = kodieren(text);
    if (abschluss == Abschluss::Aufgefuellt) {
        bytes.truncate(breite);
        bytes.append(QByteArray(breite - bytes.size(), '\0'));
    } else {
        bytes.append('\0');
    }
    if (offset < 0 || offset > groesse - bytes.size()) return false;
    std::copy(bytes.cbegin(), bytes.cend(), bild + offset);
    return true;
}

QString lesen(qint64 offset, int breite)
{
    return lesen(Daten::Puffer, Daten::PufferGroesse, offset, breite);
}

QByteArrayView bytes(qint64 offset, int breite)
{
    return feld(Daten::Puffer, Daten::PufferGroesse, offset, breite);
}

bool schreiben(qint64 offset, const QString& text, Abschluss abschluss, int breite)
{
    return schreiben(Daten::Puffer, Daten::PufferGroesse, offset, text, abschluss, breite);
}

} // namespace Textfeld
