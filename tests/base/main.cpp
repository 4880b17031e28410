/*
 * Lists the test classes this executable runs; a new one needs its header and an entry below.
 */
#include "Testumgebung.h"
#include "tst_Dialoghilfe.h"
#include "tst_Ergebnisersatz.h"
#include "tst_Meldung.h"
#include "tst_Steueradapter.h"
#include "tst_Textfeld.h"
#include "tst_Zahltext.h"

BREVANTO_TEST_MAIN(TestTextfeld, TestZahltext, TestDialoghilfe, TestMeldung, TestErgebnisersatz,
                   TestSteueradapter)
