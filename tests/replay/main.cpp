/*
 * Gives TestReplay its own test program through the shared macro.
 */
#include "Testumgebung.h"
#include "tst_Replay.h"

BREVANTO_TEST_MAIN(TestReplay)
