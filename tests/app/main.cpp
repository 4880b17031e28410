/*
 * Passes eleven test classes to BREVANTO_TEST_MAIN, which stands in place of a written main(); a
 * new class needs its header here and its name there.
 */
#include "Testumgebung.h"
#include "tst_Aenderungsanzeige.h"
#include "tst_Bedienung.h"
#include "tst_Beschriftung.h"
#include "tst_Hauptform.h"
#include "tst_Peripherie.h"
#include "tst_SichereDateien.h"
#include "tst_Sicherungen.h"
#include "tst_Sprache.h"
#include "tst_StdDialoge.h"
#include "tst_Verlauf.h"
#include "tst_Vertrag.h"

BREVANTO_TEST_MAIN(TestHauptform, TestPeripherie, TestSicherungen, TestSichereDateien, TestVertrag,
                   TestStdDialoge, TestVerlauf, TestBedienung, TestBeschriftung,
                   TestAenderungsanzeige, TestSprache)
