#include "Vertrag.h"

QList<Vertragsfall> vertragsfaelleSav();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle += vertragsfaelleSav();
    return faelle;
}
