/*
 * Joins the contract cases of four kinds into one list; a further kind needs its declaration and
 * its own line here.
 */
#include "Vertrag.h"

QList<Vertragsfall> vertragsfaelleTrk();
QList<Vertragsfall> rplVertragsfaelle();
QList<Vertragsfall> vertragsfaelleSav();
QList<Vertragsfall> vertragSim();

QList<Vertragsfall> vertragsfaelle()
{
    QList<Vertragsfall> faelle;
    faelle += vertragsfaelleTrk();
    faelle << rplVertragsfaelle();
    faelle += vertragsfaelleSav();
    faelle += vertragSim();
    return faelle;
}
