/*
 * Runs the race time tests as a program of their own.
 */
#include "Testumgebung.h"
#include "tst_Rennzeit.h"

BREVANTO_TEST_MAIN(TestRennzeit)
