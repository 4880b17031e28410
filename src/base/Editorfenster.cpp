/*
 * Keeps the changed flag of a file's window: `alsGeaendertMarkieren` raises it, and a finished
 * write clears it.
 */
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
    m_geaendert = true;
}

void Editorfenster::geaendertZuruecksetzen()
{
    m_geaendert = false;
}
