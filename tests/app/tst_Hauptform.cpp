#include "tst_Hauptform.h"

#include "Dialoghilfe.h"
#include "app/Hauptform.h"

#include <QMenu>
#include <QTest>

void TestHauptform::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestHauptform::ladeschritt()
{
    Hauptform hauptform;
    QCOMPARE(hauptform.windowTitle(), QString("Brevanto File-Editor 1.1"));
}
