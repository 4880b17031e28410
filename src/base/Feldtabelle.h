#pragma once

#include "base/Steueradapter.h"

#include <QHash>
#include <QObject>
#include <QString>

class Editorfenster;
class QButtonGroup;
class QLineEdit;
class QListWidget;

// The one owner of whether the user touched a field: what a window showed at fill, so its writer
// can tell the fields the user changed from the ones left alone, and a field the user did not
// touch keeps its stored bytes. A box counts as changed once the user edited it
// (QLineEdit::isModified), even back to the text it showed; every other control once the user
// picked in it. Texts are never compared. Each type of control comes through its
// Steueradapter. The window's history learns of the controls and of the fills from the signals
// below and says through its own when a field is back to what the image holds; the window
// connects the two (`Editorfenster::anschliessen`).
class Feldtabelle : public QObject
{
    Q_OBJECT

public:
    // Edits in the watched controls mark `fenster` as changed.
    explicit Feldtabelle(Editorfenster* fenster);

    // Shows `text` in `box` as the value stored at `offset` of the image (-1: no one place).
    // The box then counts as untouched.
    void zeigen(QLineEdit* box, const QString& text, qint64 offset = -1);
    qint64 offset(const QLineEdit* box) const;

    // Any other control of a type with an adapter: changed once the user picks in it.
    void beobachten(QObject* steuerelement);
    // The user changed the control since it was last untouched.
    bool bearbeitet(const QObject* steuerelement) const;
    // After a store or a fill: the control counts as untouched again, and shows what the image
    // holds.
    void unberuehrt(QObject* steuerelement);

    // While a Fuellung lives, changes made by the program are no edits; it starts with every
    // watched control but the boxes untouched. `fuellt()`: one is alive.
    class Fuellung
    {
    public:
        explicit Fuellung(Feldtabelle& tabelle);
        ~Fuellung();
        Fuellung(const Fuellung&) = delete;
        Fuellung& operator=(const Fuellung&) = delete;

    private:
        Feldtabelle& m_tabelle;
        bool m_vorher;
    };

    bool fuellt() const { return m_fuellt; }

Q_SIGNALS:
    // A control is watched from now on.
    void beobachtet(Steueradapter* adapter);
    // The control shows what the image holds for its field.
    void gleichstand(const QObject* steuerelement);
    // A fill began or ended.
    void fuellungGeaendert(bool fuellt);

private:
    Steueradapter* adapter(QObject* steuerelement);

    Editorfenster* m_fenster;
    QHash<const QLineEdit*, qint64> m_boxen; // each box's place in the image
    QHash<const QObject*, Steueradapter*> m_adapter;
    bool m_fuellt = false;
};
