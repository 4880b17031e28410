#include "profile/Katalog.h"

#include "base/Anwendung.h"

#include <QResource>

namespace Katalog {

QByteArray block()
{
    Anwendung::ressourcenLaden();
    const QResource ressource(QStringLiteral(":/Autos"));
    return ressource.isValid() ? ressource.uncompressedData() : QByteArray();
}

QByteArray satz(qint32 start, qint32 ende)
{
    const QByteArray alles = block();
    if (start < 0 || ende < start || ende >= alles.size()) return {};
    return alles.mid(start, qsizetype(ende) - start + 1);
}

} // namespace Katalog
