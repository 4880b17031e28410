/*
 * Hands both driving test classes to one test program.
 */
#include "Testumgebung.h"
#include "tst_SIMs.h"
#include "tst_SimDatei.h"

BREVANTO_TEST_MAIN(TestSimDatei, TestSIMs)
