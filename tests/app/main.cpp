#include "Testumgebung.h"
#include "tst_Hauptform.h"

BREVANTO_TEST_MAIN(TestHauptform)
