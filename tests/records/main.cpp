/*
 * Builds the test program that runs both record test classes.
 */
#include "Testumgebung.h"
#include "tst_Rekord.h"
#include "tst_Rekordlayout.h"

BREVANTO_TEST_MAIN(TestRekordlayout, TestRekord)
