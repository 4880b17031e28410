#include "profile/Katalog.h"

#include "base/Anwendung.h"

#include <QResource>

namespace Katalog {

const QByteArray& block()
{
    // Unpacked once, when a profile first needs it: every profile offers all its cars, and
    // unpacking the block again for each of them made opening a profile slow.
    static const QByteArray alles = [] {
        Anwendung::ressourcenLaden();
        const QResource ressource(QStringLiteral(":/Autos"));
        return ressource.isValid() ? ressource.uncompressedData() : QByteArray();
    }();
    return alles;
}

QByteArrayView satz(qint32 start, qint32 ende)
{
    const QByteArray& alles = block();
    if (start < 0 || ende < start || ende >= alles.size()) return {};
    return QByteArrayView(alles).sliced(start, qsizetype(ende) - start + 1);
}

} // namespace Katalog
