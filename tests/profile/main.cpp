/*
 * Runs the four profile test classes one after another.
 */
#include "Testumgebung.h"
#include "tst_Autos.h"
#include "tst_Katalog.h"
#include "tst_Profil.h"
#include "tst_SaveGames.h"

BREVANTO_TEST_MAIN(TestProfil, TestSaveGames, TestKatalog, TestAutos)
