// libFuzzer target: a file of one kind through the window-less reading path of --dump.
#include "Fuzzumgebung.h"
#include "Pruefung.h"

#include "app/files/Dispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const Dateiart& art = Fuzzumgebung::art(QStringLiteral(BREVANTO_FUZZ_ART));
    const QString verstoss = Pruefung::lesen(
        art, QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    if (!verstoss.isEmpty())
        Fuzzumgebung::verstossMelden(
            verstoss, QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    return 0;
}
