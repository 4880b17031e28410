/*
 * Hands both command-line test classes to the shared main macro.
 */
#include "Testumgebung.h"
#include "tst_Anwenden.h"
#include "tst_Befehlszeile.h"

BREVANTO_TEST_MAIN(TestBefehlszeile, TestAnwenden)
