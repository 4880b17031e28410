#include "Vertrag.h"

QList<Vertragsfall> vertragsfaelleTrk();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle += vertragsfaelleTrk();
    return faelle;
}
