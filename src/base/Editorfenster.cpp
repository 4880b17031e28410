#include "base/Editorfenster.h"

#include "base/Verlauf.h"

Editorfenster::Editorfenster(QWidget* parent) : QWidget(parent), m_verlauf(new Verlauf(this)) {}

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

Felder::Ort Editorfenster::ort(const QObject* steuerelement) const
{
    Q_UNUSED(steuerelement);
    return {};
}

void Editorfenster::unberuehrtGesetzt(const Felder::Ort& ort)
{
    Q_UNUSED(ort);
}

void Editorfenster::sichtbarMachen(QWidget* steuerelement)
{
    Q_UNUSED(steuerelement);
}
