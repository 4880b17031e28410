#include "Testumgebung.h"
#include "tst_Profil.h"
#include "tst_SaveGames.h"

BREVANTO_TEST_MAIN(TestProfil, TestSaveGames)
