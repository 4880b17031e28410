#include "Testumgebung.h"
#include "tst_Katalog.h"

BREVANTO_TEST_MAIN(TestKatalog)
