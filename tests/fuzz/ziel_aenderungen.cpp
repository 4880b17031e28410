// libFuzzer target: a changes file of --apply on a file of one kind.
#include "Nebenwege.h"

#include "Fuzzumgebung.h"

#include "app/files/Dispatch.h"
#include "base/Anwendung.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to come before the QApplication, which picks its platform when constructed; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends, as every input after this needs it.
    new QApplication(*argc, *argv);
    Anwendung::namenSetzen();
    Fuzzumgebung::einrichten();
    Nebenwege::einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // Looked up at the first input only, when the set-up has already run.
    static const Dateiart& art = Fuzzumgebung::art(QStringLiteral(BREVANTO_FUZZ_ART));
    const QByteArrayView eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QString verstoss = Nebenwege::aenderungen(art, eingabe);
    if (!verstoss.isEmpty()) Fuzzumgebung::verstossMelden(verstoss, eingabe);
    return 0;
}
