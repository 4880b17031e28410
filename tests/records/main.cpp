#include "Testumgebung.h"
#include "tst_Rekord.h"
#include "tst_Rekordlayout.h"
#include "tst_Rennzeit.h"

BREVANTO_TEST_MAIN(TestRennzeit, TestRekordlayout, TestRekord)
