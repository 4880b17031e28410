// libFuzzer target: a file of one kind through its window, opened and saved without an edit.
#include "Fuzzumgebung.h"
#include "Pruefung.h"

#include "app/files/Dispatch.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // One application for the whole run; the window it serves is made once and reused.
    new QApplication(*argc, *argv);
    Fuzzumgebung::einrichten();
    Fuzzumgebung::dialogeVerbieten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const Dateiart& art = Fuzzumgebung::art(QStringLiteral(BREVANTO_FUZZ_ART));
    static Editorfenster& fenster = Fuzzumgebung::fenster(art);
    const QString verstoss = Pruefung::rundlauf(
        art, fenster, QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    if (!verstoss.isEmpty())
        Fuzzumgebung::verstossMelden(
            verstoss, QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    return 0;
}
