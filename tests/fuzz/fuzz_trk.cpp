// The fuzz checks' rule for records.
#include "Register.h"
#include "Speicherregeln.h"
#include "Vorlagen.h"

namespace {

QByteArray vorlage(int nummer)
{
    // 17888 bytes: 8 in front, then 15 blocks of 1192. The last block starts at 16696, the offset
    // the track list test expects for index 14.
    return Vorlagen::muster(8 + 15 * 1192, nummer);
}

const Register<Speicherregeln::Regel>::Anmeldung anmeldung({QStringLiteral("trk"),
                                                            QStringLiteral("fuzz.trk"), vorlage,
                                                            Speicherregeln::nichtsGeaendert});

} // namespace
