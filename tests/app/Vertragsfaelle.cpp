#include "Vertrag.h"

QList<Vertragsfall> rplVertragsfaelle();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle << rplVertragsfaelle();
    return faelle;
}
