#include "Vertrag.h"

QList<Vertragsfall> rplVertragsfaelle();
QList<Vertragsfall> vertragSim();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle << rplVertragsfaelle();
    faelle += vertragSim();
    return faelle;
}
