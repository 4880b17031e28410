// The fuzz checks' rule for replays.
#include "Register.h"
#include "Speicherregeln.h"
#include "Vorlagen.h"

namespace {

QByteArray vorlage(int nummer)
{
    QByteArray d = Vorlagen::muster(4600, nummer);
    // Each replacement is as long as the bytes it replaces, so the size stays 4600; the explicit
    // lengths keep the zero bytes, at which a bare literal would end.
    d.replace(72, 4, QByteArray(nummer ? "\0\0\0\0" : "\x01\0\0\0", 4));
    d.replace(92, 8, QByteArray(nummer ? "monaco2\0" : "canyon\0\0", 8));
    return d;
}

const Register<Speicherregeln::Regel>::Anmeldung anmeldung({QStringLiteral("rpl"),
                                                            QStringLiteral("fuzz.rpl"), vorlage,
                                                            Speicherregeln::nichtsGeaendert});

} // namespace
