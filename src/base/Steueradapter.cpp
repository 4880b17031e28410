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

class Kastenadapter final : public Steueradapter
{
public:
    Kastenadapter(QCheckBox* kasten, QObject* eltern)
        : Steueradapter(kasten, eltern), m_kasten(kasten)
    {
        connect(kasten, &QCheckBox::toggled, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return m_kasten->isChecked(); }
    void setzen(const QVariant& wert) override { m_kasten->setChecked(wert.toBool()); }

private:
    QCheckBox* m_kasten;
};

// Whole numbers and decimals alike: the value is what the box holds, never its text.
template <class Feld> class Zahladapter final : public Steueradapter
{
public:
    Zahladapter(Feld* feld, QObject* eltern) : Steueradapter(feld, eltern), m_feld(feld)
    {
        connect(feld, &Feld::valueChanged, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return m_feld->value(); }
    void setzen(const QVariant& wert) override
    {
        m_feld->setValue(wert.value<decltype(m_feld->value())>());
    }

private:
    Feld* m_feld;
};

class Auswahladapter final : public Steueradapter
{
public:
    Auswahladapter(QComboBox* auswahl, QObject* eltern)
        : Steueradapter(auswahl, eltern), m_auswahl(auswahl)
    {
        connect(auswahl, &QComboBox::currentIndexChanged, this, &Steueradapter::geaendert);
    }
    QVariant wert() const override { return m_auswahl->currentIndex(); }
    void setzen(const QVariant& wert) override { m_auswahl->setCurrentIndex(wert.toInt()); }

private:
    QComboBox* m_auswahl;
};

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
    if (auto* zahl = qobject_cast<QSpinBox*>(steuerelement))
        return new Zahladapter<QSpinBox>(zahl, eltern);
    if (auto* zahl = qobject_cast<QDoubleSpinBox*>(steuerelement))
        return new Zahladapter<QDoubleSpinBox>(zahl, eltern);
    if (auto* auswahl = qobject_cast<QComboBox*>(steuerelement))
        return new Auswahladapter(auswahl, eltern);
    return nullptr;
}
