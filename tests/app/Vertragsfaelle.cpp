/*
 * Hands out the lists that Register holds, contract cases in its own order and caption cases
 * sorted by name.
 */
#include "Register.h"
#include "Vertrag.h"

#include <algorithm>

QList<Vertragsfall> vertragsfaelle()
{
    return Register<Vertragsfall>::alle();
}

QList<Beschriftungsfall> beschriftungsfaelle()
{
    QList<Beschriftungsfall> faelle = Register<Beschriftungsfall>::alle();
    std::sort(
        faelle.begin(), faelle.end(),
        [](const Beschriftungsfall& a, const Beschriftungsfall& b) { return a.name < b.name; });
    return faelle;
}
