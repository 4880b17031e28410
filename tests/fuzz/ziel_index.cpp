// libFuzzer target: a backups index, listed, taken in, cleaned up and restored from.
#include "Nebenwege.h"

#include "Fuzzumgebung.h"

#include "base/Anwendung.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    Anwendung::namenSetzen();
    Nebenwege::einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArrayView eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QString verstoss = Nebenwege::sicherungsindex(eingabe);
    if (!verstoss.isEmpty()) Fuzzumgebung::verstossMelden(verstoss, eingabe);
    return 0;
}
