/*
 * Generates the entry point that runs TestSkalierung as its own program.
 */
#include "Testumgebung.h"
#include "tst_Skalierung.h"

BREVANTO_TEST_MAIN(TestSkalierung)
