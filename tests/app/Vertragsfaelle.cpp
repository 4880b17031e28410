#include "Vertrag.h"

QList<Vertragsfall> rplVertragsfaelle();
QList<Vertragsfall> vertragSim();
QList<Vertragsfall> vertragsfaelleSav();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle << rplVertragsfaelle();
    faelle += vertragSim();
    faelle += vertragsfaelleSav();
    return faelle;
}
