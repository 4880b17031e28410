#include "base/Feldtabelle.h"

#include "base/Editorfenster.h"
#include "base/Verlauf.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>

Feldtabelle::Feldtabelle(Editorfenster* fenster) : QObject(fenster), m_fenster(fenster) {}

void Feldtabelle::zeigen(QLineEdit* box, const QString& text, qint64 offset)
{
    if (!m_boxen.contains(box)) {
        connect(box, &QLineEdit::textEdited, this, [this] { m_fenster->alsGeaendertMarkieren(); });
        m_fenster->verlauf()->beobachten(box, this);
    }
    box->setText(text);
    box->setModified(false);
    m_boxen.insert(box, offset);
    if (offset >= 0) m_fenster->verlauf()->gleichstand(box);
}

bool Feldtabelle::bearbeitet(const QLineEdit* box) const
{
    return box->isModified();
}

qint64 Feldtabelle::offset(const QLineEdit* box) const
{
    return m_boxen.value(box, -1);
}

void Feldtabelle::beobachten(QListWidget* liste)
{
    m_beruehrt.insert(liste, false);
    m_fenster->verlauf()->beobachten(liste, this);
    connect(liste, &QListWidget::currentRowChanged, this, [this, liste] { beruehrt(liste); });
    connect(liste, &QListWidget::itemChanged, this, [this, liste] { beruehrt(liste); });
    // Ctrl+click takes the selection away without moving the current row: a pick all the same.
    connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste] { beruehrt(liste); });
}

void Feldtabelle::beobachten(QButtonGroup* gruppe)
{
    m_beruehrt.insert(gruppe, false);
    m_fenster->verlauf()->beobachten(gruppe, this);
    connect(gruppe, &QButtonGroup::buttonToggled, this, [this, gruppe] { beruehrt(gruppe); });
}

bool Feldtabelle::bearbeitet(const QObject* steuerelement) const
{
    return m_beruehrt.value(steuerelement, false);
}

void Feldtabelle::unberuehrt(const QObject* steuerelement)
{
    if (!m_beruehrt.contains(steuerelement)) return;
    m_beruehrt.insert(steuerelement, false);
    m_fenster->verlauf()->gleichstand(steuerelement);
}

void Feldtabelle::beruehrt(const QObject* steuerelement)
{
    if (m_fuellt) return;
    m_beruehrt.insert(steuerelement, true);
    m_fenster->alsGeaendertMarkieren();
}

Feldtabelle::Fuellung::Fuellung(Feldtabelle& tabelle)
    : m_tabelle(tabelle), m_vorher(tabelle.m_fuellt)
{
    m_tabelle.m_fuellt = true;
    if (!m_vorher)
        for (auto it = m_tabelle.m_beruehrt.begin(); it != m_tabelle.m_beruehrt.end(); ++it)
            it.value() = false;
}

Feldtabelle::Fuellung::~Fuellung()
{
    m_tabelle.m_fuellt = m_vorher;
}
