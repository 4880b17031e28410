/*
 * Returns addresses from macros the build defines; each must expand to a string literal, as
 * `QStringLiteral` accepts nothing else.
 */
#include "app/frame/Adressen.h"

namespace Adressen {

QString ProjektSeite()
{
    return QStringLiteral(BREVANTO_PROJEKT_SEITE);
}

QString ProjektMail()
{
    return QStringLiteral(BREVANTO_PROJEKT_MAIL);
}

QString PartnerSeite()
{
    return QStringLiteral(BREVANTO_PARTNER_SEITE);
}

QString PartnerMail()
{
    return QStringLiteral(BREVANTO_PARTNER_MAIL);
}

QString DankMail()
{
    return QStringLiteral(BREVANTO_DANK_MAIL);
}

} // namespace Adressen
