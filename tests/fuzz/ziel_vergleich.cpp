// libFuzzer target: two files of one kind compared, each with itself and with the other.
#include "Nebenwege.h"

#include "Fuzzumgebung.h"

#include "app/files/Dispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const Dateiart& art = Fuzzumgebung::art(QStringLiteral(BREVANTO_FUZZ_ART));
    const QByteArrayView eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QString verstoss = Nebenwege::vergleich(art, eingabe);
    if (!verstoss.isEmpty()) Fuzzumgebung::verstossMelden(verstoss, eingabe);
    return 0;
}
