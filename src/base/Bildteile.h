#pragma once

#include "base/Daten.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// Where in the image a kind keeps the fields it knows, so a comparison can tell the bytes
// outside them. Parts of variable place (a profile's cars) are named sections: bytes are
// compared at the same place within the section of the same name, so a car added does not
// make every later byte differ.
struct Bildteile
{
    // The parts of the file in `bild`.
    explicit Bildteile(Daten::Bild bild = Daten::Bild::puffer()) : m_bild(std::move(bild)) {}

    struct Bereich
    {
        qint64 anfang = 0;
        qint64 laenge = 0;
        // The keys of the fields that show these bytes, as a comparison names them
        // ("records[2].minutes"; "cars" for every line of a car). None: no field shows them,
        // the bytes are kept only.
        QStringList schluessel = {};
    };
    struct Abschnitt
    {
        QString name;
        qint64 anfang = 0;
        qint64 laenge = 0;
    };

    // Empty: the whole file is one section.
    QList<Abschnitt> abschnitte;
    QList<Bereich> bekannt;

    // `laenge` bytes at `offset` belong to the fields `schluessel`, as far as they lie inside
    // the file.
    void feld(qint64 offset, qint64 laenge, const QStringList& schluessel);
    // A text field of `breite` bytes: its characters and the zero behind them, as read; the
    // bytes past the zero pass through unread.
    void text(qint64 offset, int breite, const QString& schluessel);
    void abschnitt(const QString& name, qint64 anfang, qint64 laenge);

private:
    Daten::Bild m_bild;
};
