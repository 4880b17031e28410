/*
 * Keeps one adapter per watched control and asks it whether the user edited that control. Controls
 * enter the table on their first zeigen or beobachten; a later change report marks the adapter
 * touched and the window changed, unless m_fuellt says a fill is running. Fuellung holds that flag
 * for its scope.
 */
#include "base/Feldtabelle.h"

#include "base/Editorfenster.h"
#include "base/Steueradapter.h"

#include <QLineEdit>

Feldtabelle::Feldtabelle(Editorfenster* fenster) : QObject(fenster), m_fenster(fenster)
{
    fenster->anschliessen(*this);
}

Steueradapter* Feldtabelle::adapter(QObject* steuerelement)
{
    if (Steueradapter* bekannt = m_adapter.value(steuerelement)) return bekannt;
    Steueradapter* neu = Steueradapter::fuer(steuerelement, this);
    // A type without an adapter is not remembered, so the next call asks anew.
    if (!neu) return nullptr;
    m_adapter.insert(steuerelement, neu);
    connect(neu, &Steueradapter::geaendert, this, [this, neu] {
        if (m_fuellt) return;
        neu->beruehrt();
        m_fenster->alsGeaendertMarkieren();
    });
    Q_EMIT beobachtet(neu);
    return neu;
}

void Feldtabelle::zeigen(QLineEdit* box, const QString& text, qint64 offset)
{
    adapter(box);
    box->setText(text);
    box->setModified(false);
    m_boxen.insert(box, offset);
    if (offset >= 0) Q_EMIT gleichstand(box);
}

qint64 Feldtabelle::offset(const QLineEdit* box) const
{
    return m_boxen.value(box, -1);
}

void Feldtabelle::beobachten(QObject* steuerelement)
{
    if (Steueradapter* neu = adapter(steuerelement)) neu->unberuehrt();
}

bool Feldtabelle::bearbeitet(const QObject* steuerelement) const
{
    if (const Steueradapter* bekannt = m_adapter.value(steuerelement)) return bekannt->bearbeitet();
    // A box the window never showed a text in is still the user's to edit.
    if (const auto* box = qobject_cast<const QLineEdit*>(steuerelement)) return box->isModified();
    return false;
}

void Feldtabelle::unberuehrt(QObject* steuerelement)
{
    Steueradapter* bekannt = m_adapter.value(steuerelement);
    if (!bekannt) return;
    bekannt->unberuehrt();
    Q_EMIT gleichstand(steuerelement);
}

Feldtabelle::Fuellung::Fuellung(Feldtabelle& tabelle)
    : m_tabelle(tabelle), m_vorher(tabelle.m_fuellt)
{
    m_tabelle.m_fuellt = true;
    // Fills may nest: the outer one saves false, an inner one saves true, so only the outer one
    // resets the adapters and signals start and end.
    if (!m_vorher) {
        for (Steueradapter* adapter : std::as_const(m_tabelle.m_adapter))
            adapter->fuellungBeginnt();
        Q_EMIT m_tabelle.fuellungGeaendert(true);
    }
}

Feldtabelle::Fuellung::~Fuellung()
{
    // The flag goes back first, so a slot the signal runs directly already sees fuellt() false.
    m_tabelle.m_fuellt = m_vorher;
    if (!m_vorher) Q_EMIT m_tabelle.fuellungGeaendert(false);
}
