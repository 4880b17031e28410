#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Editorfenster;
class QButtonGroup;
class QLineEdit;
class QListWidget;

// What a window showed at fill, so its writer can tell the fields the user changed from the
// ones left alone: a field the user did not touch keeps its stored bytes. A box counts as
// changed once the user edited it (QLineEdit::isModified), even back to the text it showed;
// a list or an option group once the user picked in it. Texts are never compared.
class Feldtabelle : public QObject
{
    Q_OBJECT

public:
    // Edits in the watched controls mark `fenster` as changed.
    explicit Feldtabelle(Editorfenster* fenster);

    // Shows `text` in `box` as the value stored at `offset` of the image (-1: no one place).
    // The box then counts as untouched.
    void zeigen(QLineEdit* box, const QString& text, qint64 offset = -1);
    // The user edited the box since it was last shown.
    bool bearbeitet(const QLineEdit* box) const;
    qint64 offset(const QLineEdit* box) const;

    // Lists (current row, tick boxes) and option groups: changed once the user picks in them.
    void beobachten(QListWidget* liste);
    void beobachten(QButtonGroup* gruppe);
    bool bearbeitet(const QObject* steuerelement) const;
    // After a store or a fill: every watched list and group counts as untouched again.
    void unberuehrt(const QObject* steuerelement);

    // While a Fuellung lives, changes made by the program are no edits; it starts with every
    // watched list and group untouched. `fuellt()`: one is alive.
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

private:
    void beruehrt(const QObject* steuerelement);

    Editorfenster* m_fenster;
    QHash<const QLineEdit*, qint64> m_boxen; // each box's place in the image
    QHash<const QObject*, bool> m_beruehrt;
    bool m_fuellt = false;
};
