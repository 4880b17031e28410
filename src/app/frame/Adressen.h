#pragma once

#include <QString>

// The project's addresses, fixed when the program is built (CMake cache variables).
namespace Adressen {

QString ProjektSeite();
QString ProjektMail();
QString PartnerSeite();
QString PartnerMail();
QString DankMail();

} // namespace Adressen
