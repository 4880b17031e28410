// The fuzz checks' rule for driving properties.
#include "Register.h"
#include "Speicherregeln.h"
#include "Vorlagen.h"

namespace {

QByteArray vorlage(int nummer)
{
    QByteArray d = Vorlagen::muster(304, nummer);
    // The pattern holds only the letters A to Z, so a zero byte or a small number such as 3 or 8
    // has to be set separately.
    d[50] = 0;
    d[80] = nummer ? 8 : 3;
    return d;
}

const Register<Speicherregeln::Regel>::Anmeldung anmeldung({QStringLiteral("sim"),
                                                            QStringLiteral("fuzz.sim"), vorlage,
                                                            Speicherregeln::nichtsGeaendert});

} // namespace
