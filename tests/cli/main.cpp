#include "Testumgebung.h"
#include "tst_Anwenden.h"
#include "tst_Befehlszeile.h"
#include "tst_Gleichzeitig.h"

BREVANTO_TEST_MAIN(TestBefehlszeile, TestAnwenden, TestGleichzeitig)
