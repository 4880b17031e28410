#include "Register.h"
#include "Vertrag.h"

QList<Vertragsfall> vertragsfaelle()
{
    return Register<Vertragsfall>::alle();
}
