#include "base/Editorfenster.h"

Editorfenster::Editorfenster(QWidget* parent) : QWidget(parent) {}

Editorfenster::~Editorfenster() = default;

void Editorfenster::geschrieben(const QString& pfad)
{
    Q_UNUSED(pfad);
    geaendertZuruecksetzen();
}

void Editorfenster::alsGeaendertMarkieren()
{
    if (m_geaendert) return;
    m_geaendert = true;
    Q_EMIT geaendertGewechselt(true);
}

void Editorfenster::geaendertZuruecksetzen()
{
    if (!m_geaendert) return;
    m_geaendert = false;
    Q_EMIT geaendertGewechselt(false);
}
