#include "Testumgebung.h"
#include "tst_Autos.h"
#include "tst_Katalog.h"

BREVANTO_TEST_MAIN(TestKatalog, TestAutos)
