/*
 * Builds the test program that runs the cases of TestPlatte.
 */
#include "Testumgebung.h"
#include "tst_Platte.h"

BREVANTO_TEST_MAIN(TestPlatte)
