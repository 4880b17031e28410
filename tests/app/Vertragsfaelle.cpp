#include "Vertrag.h"

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    return faelle;
}
