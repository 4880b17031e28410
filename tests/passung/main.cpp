#include "Testumgebung.h"
#include "Themenschrift.h"
#include "tst_Passung.h"

int main(int argc, char** argv)
{
    // The theme must be named before the application exists: it is chosen as Qt starts.
    std::unique_ptr<QTemporaryDir> thema;
    if (const int punkte = qEnvironmentVariableIntValue("BREVANTO_THEMENSCHRIFT"))
        thema = Themenschrift::einrichten(punkte);
    return Testumgebung::alleAusfuehren<TestPassung>(argc, argv);
}
