#include "profile/Katalog.h"

#include <QResource>

// The resources live in the static library: without a reference the linker would drop them.
static void ressourcenAnmelden()
{
    static const bool angemeldet = [] {
        Q_INIT_RESOURCE(brevanto);
        return true;
    }();
    Q_UNUSED(angemeldet);
}

namespace Katalog {

QByteArray block()
{
    ressourcenAnmelden();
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
