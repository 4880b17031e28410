/*
 * Lists the five test classes that make up the command-line test program.
 */
#include "Testumgebung.h"
#include "tst_Anwenden.h"
#include "tst_Befehlszeile.h"
#include "tst_Gleichzeitig.h"
#include "tst_Stapel.h"
#include "tst_Vergleichen.h"

BREVANTO_TEST_MAIN(TestBefehlszeile, TestAnwenden, TestGleichzeitig, TestVergleichen, TestStapel)
