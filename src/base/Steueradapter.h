#pragma once

#include <QObject>
#include <QVariant>

// How the untouched rule and the history meet one type of control: whether the user changed
// it, taking that back, and its value as a step keeps it. Line edits, lists, option groups,
// check boxes, spin boxes and combo boxes have one each; a new type of control is one more.
class Steueradapter : public QObject
{
    Q_OBJECT

public:
    // The adapter of `steuerelement`'s type, owned by `eltern`; none for a type without one.
    static Steueradapter* fuer(QObject* steuerelement, QObject* eltern);

    QObject* steuerelement() const { return m_steuerelement; }

    // The user changed the control since it was last untouched.
    virtual bool bearbeitet() const { return m_bearbeitet; }
    virtual void unberuehrt() { m_bearbeitet = false; }
    void beruehrt() { m_bearbeitet = true; }
    // A fill begins: what the program sets is no edit. A line edit is untouched by the text it
    // is shown, not by the fill.
    virtual void fuellungBeginnt() { unberuehrt(); }

    // The value the control shows, and setting it again as a pick of the user's would.
    virtual QVariant wert() const = 0;
    virtual void setzen(const QVariant& wert) = 0;

Q_SIGNALS:
    // The control's value changed: by the user, or by the program while it fills or undoes.
    void geaendert();

protected:
    explicit Steueradapter(QObject* steuerelement, QObject* eltern)
        : QObject(eltern), m_steuerelement(steuerelement)
    {
    }

private:
    QObject* m_steuerelement;
    bool m_bearbeitet = false;
};
