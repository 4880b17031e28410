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
    geaendertSetzen(true);
}

void Editorfenster::geaendertZuruecksetzen()
{
    geaendertSetzen(false);
}

void Editorfenster::geaendertSetzen(bool geaendert)
{
    if (geaendert == m_geaendert) return;
    m_geaendert = geaendert;
    Q_EMIT geaendertGemeldet(geaendert);
}
