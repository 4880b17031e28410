#include "Vertrag.h"

QList<Vertragsfall> vertragSim();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle += vertragSim();
    return faelle;
}
