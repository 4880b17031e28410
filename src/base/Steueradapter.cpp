#include "base/Steueradapter.h"

#include "base/Felder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {

// A box counts as changed once the user edited it, even back to the text it showed: Qt keeps
// that as isModified, which only the user's typing sets.
class Zeilenadapter final : public Steueradapter
{
public:
    Zeilenadapter(QLineEdit* box, QObject* eltern) : Steueradapter(box, eltern), m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, &Steueradapter::geaendert);
    }
    bool bearbeitet() const override { return m_box->isModified(); }
    void unberuehrt() override { m_box->setModified(false); }
    void fuellungBeginnt() override {}
    QVariant wert() const override { return m_box->text(); }
    void setzen(const QVariant& wert) override
    {
        static_cast<void>(Felder::eintippen(m_box, wert.toString()));
    }

private:
    QLineEdit* m_box;
};

class Listenadapter final : public Steueradapter
{
public:
    Listenadapter(QListWidget* liste, QObject* eltern)
        : Steueradapter(liste, eltern), m_liste(liste)
    {
        connect(liste, &QListWidget::currentRowChanged, this, &Steueradapter::geaendert);
        connect(liste, &QListWidget::itemChanged, this, &Steueradapter::geaendert);
        // Ctrl+click takes the selection away without moving the current row: a pick all the
        // same.
        connect(liste, &QListWidget::itemSelectionChanged, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return m_liste->currentRow(); }
    void setzen(const QVariant& wert) override
    {
        const int zeile = wert.toInt();
        if (zeile < 0)
            m_liste->setCurrentRow(-1);
        else
            static_cast<void>(Felder::waehlen(m_liste, zeile, zeile));
    }

private:
    QListWidget* m_liste;
};

class Gruppenadapter final : public Steueradapter
{
public:
    Gruppenadapter(QButtonGroup* gruppe, QObject* eltern)
        : Steueradapter(gruppe, eltern), m_gruppe(gruppe)
    {
        connect(gruppe, &QButtonGroup::buttonToggled, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return m_gruppe->checkedId(); }
    void setzen(const QVariant& wert) override
    {
        if (QAbstractButton* knopf = m_gruppe->button(wert.toInt()))
            static_cast<void>(Felder::druecken(knopf, wert.toInt()));
    }

private:
    QButtonGroup* m_gruppe;
};

// A control that holds one value, told by one signal, read and set by one function each: a check
// box, a spin box for whole numbers or decimals, a combo box. The value is what the control
// holds, never its text.
template <class Feld, auto Signal, auto Lesen, auto Setzen>
class Wertadapter final : public Steueradapter
{
public:
    Wertadapter(Feld* feld, QObject* eltern) : Steueradapter(feld, eltern), m_feld(feld)
    {
        connect(feld, Signal, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return QVariant::fromValue((m_feld->*Lesen)()); }
    void setzen(const QVariant& wert) override
    {
        (m_feld->*Setzen)(wert.value<decltype((m_feld->*Lesen)())>());
    }

private:
    Feld* m_feld;
};

using Kastenadapter =
    Wertadapter<QCheckBox, &QCheckBox::toggled, &QCheckBox::isChecked, &QCheckBox::setChecked>;
using Zahladapter =
    Wertadapter<QSpinBox, &QSpinBox::valueChanged, &QSpinBox::value, &QSpinBox::setValue>;
using Dezimaladapter = Wertadapter<QDoubleSpinBox, &QDoubleSpinBox::valueChanged,
                                   &QDoubleSpinBox::value, &QDoubleSpinBox::setValue>;
using Auswahladapter = Wertadapter<QComboBox, &QComboBox::currentIndexChanged,
                                   &QComboBox::currentIndex, &QComboBox::setCurrentIndex>;

} // namespace

Steueradapter* Steueradapter::fuer(QObject* steuerelement, QObject* eltern)
{
    if (auto* box = qobject_cast<QLineEdit*>(steuerelement)) return new Zeilenadapter(box, eltern);
    if (auto* liste = qobject_cast<QListWidget*>(steuerelement))
        return new Listenadapter(liste, eltern);
    if (auto* gruppe = qobject_cast<QButtonGroup*>(steuerelement))
        return new Gruppenadapter(gruppe, eltern);
    if (auto* kasten = qobject_cast<QCheckBox*>(steuerelement))
        return new Kastenadapter(kasten, eltern);
    if (auto* zahl = qobject_cast<QSpinBox*>(steuerelement)) return new Zahladapter(zahl, eltern);
    if (auto* zahl = qobject_cast<QDoubleSpinBox*>(steuerelement))
        return new Dezimaladapter(zahl, eltern);
    if (auto* auswahl = qobject_cast<QComboBox*>(steuerelement))
        return new Auswahladapter(auswahl, eltern);
    return nullptr;
}
