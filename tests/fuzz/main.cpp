/*
 * Runs the replay of the fuzz files as a test program.
 */
#include "Testumgebung.h"
#include "tst_Fuzzfunde.h"

BREVANTO_TEST_MAIN(TestFuzzfunde)
