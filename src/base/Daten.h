#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The document state every window shares: the file image and the globals of the open file.
namespace Daten {

constexpr qint64 PufferGroesse = 10000001;

// Flags are 16-bit with true = -1, as the game's tools always kept them.
constexpr qint16 Wahr = -1;
constexpr qint16 Falsch = 0;

// Qt's static build compiles its users with -fdata-sections; mingw's GCC then puts a
// zero-initialised array into a .data$ section, which the linker stores in the executable (10 MB
// per image). In .bss it stays out of the file, as on every other platform.
#ifdef __MINGW32__
#define BREVANTO_NULLSPEICHER __attribute__((section(".bss")))
#else
#define BREVANTO_NULLSPEICHER
#endif

// The file image. Static storage: zero at start, its pages cost nothing until touched,
// never resized and never cleared; bytes past the current file keep what an earlier file left.
extern unsigned char Puffer[PufferGroesse];

extern qint32 Dateilaenge; // index of the last byte: length - 1
extern QString Pfad;
extern QString Ladepfad;
extern QString Ladeverzeichnis;
extern QString Dateiname;
extern QString Endung;
extern QString aktivesFenster;
extern qint16 Abbruch;
extern QString neuerDateiname;

// True when [offset, offset + laenge) lies inside the image.
bool imBild(qint64 offset, qint64 laenge);
// True when [offset, offset + laenge) lies inside the current file's own bytes.
bool inDatei(qint64 offset, qint64 laenge);

// A file's bytes as the layout code reads them: the image Puffer of the open file, or the bytes
// of another file, so two files are read side by side without either becoming the document.
// A view: the bytes stay the caller's.
struct Bild
{
    const unsigned char* bytes = nullptr;
    qint64 groesse = 0; // how many bytes may be read: all of Puffer, or the other file's own
    qint64 laenge = 0;  // the file's own bytes
    QString dateiname;  // what a kind takes from the file's name (a profile's player name)

    // True when [offset, offset + n) lies inside the readable bytes.
    bool imBild(qint64 offset, qint64 n) const;
    // True when [offset, offset + n) lies inside the file's own bytes.
    bool inDatei(qint64 offset, qint64 n) const;

    // The open file in Puffer, with Dateilaenge and Dateiname.
    static Bild puffer();
    // `datei` under the name `name`: nothing past its end can be read.
    static Bild aus(QByteArrayView datei, const QString& name);
};

// The failure record. Our own functions return what happened; only the single conversions
// (BytesZuSingle, SingleZuBytes) record here an offset outside the image.
struct Fehler
{
    QString Beschreibung;

    void setzen(const QString& beschreibung) { Beschreibung = beschreibung; }
    void loeschen() { Beschreibung.clear(); }
    bool gesetzt() const { return !Beschreibung.isEmpty(); }
};

extern Fehler Err;

} // namespace Daten
