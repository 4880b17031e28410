#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// One car of a profile's car table (`Autotabelle`).
struct AutoDaten
{
    // The longest record an entry can hold.
    static constexpr int SatzGroesse = 5001;

    QString LangerName;
    QString KurzerName;
    QString Texturen;
    QString Fahreigenschaften;
    // The whole car record, byte for byte. An offered catalogue car's record stays in the
    // catalogue until something writes to it, so a profile does not copy 84 records to open.
    QByteArray Satz;

    // Index of the record's last byte in Satz.
    qint32 SatzEnde() const { return qint32(Satz.size()) - 1; }
};

constexpr int AutolisteGroesse = 201;

// The layout of one car record, shared by the profile's own cars and any other source.
namespace Autosatz {

struct Feld
{
    int offset;
    int breite;
};

constexpr Feld LangerName{6, 50};
constexpr Feld KurzerName{56, 25};
constexpr Feld Texturen{131, 50};
constexpr Feld Fahreigenschaften{181, 50};

constexpr int ZaehlerA = 1880;
constexpr int ZaehlerB = 1884;
constexpr int Kopf = 1888;

// The record's length from the first bytes of its two counts: 1888 + 8 × (A + B);
// none when the counts do not lie inside the `verfuegbar` bytes from `satz` on.
std::optional<qint64> laenge(const unsigned char* satz, qint64 verfuegbar);

// The text in a field of the record, up to its first zero byte.
QString textLesen(const AutoDaten& eintrag, Feld feld);
// The entry of a table for the record `satz`, with its four texts read from it.
AutoDaten eintrag(QByteArray satz);
// Stores a text in its field of the record, zero-padded to the field's full width.
void textSchreiben(AutoDaten& eintrag, Feld feld, const QString& text);

} // namespace Autosatz
