#include "tst_Meldung.h"

#include "Dialoghilfe.h"
#include "base/Meldung.h"

#include <QTest>
#include <QTextStream>

// Without a user every message is written out instead of shown, and each question gets the
// answer that changes nothing; the mode ends with its object, and the test seam answers again.
void TestMeldung::ohneBenutzer()
{
    Dialoghilfe::zuruecksetzen();
    QString ausgabe;
    QTextStream strom(&ausgabe);
    {
        const Meldung::OhneBenutzer modus(strom);
        Meldung::zeigen(nullptr, QStringLiteral("A message"), QStringLiteral("Error!"));
        QCOMPARE(Meldung::frage(nullptr, QStringLiteral("Save Changes?")), Meldung::Antwort::Nein);
        QVERIFY(!Meldung::jaNein(nullptr, QStringLiteral("Replace it?")));
        QCOMPARE(modus.meldungen(), 3);
    }
    QCOMPARE(ausgabe, QStringLiteral("A message\nSave Changes?\nReplace it?\n"));
    QVERIFY(Dialoghilfe::gesehen().isEmpty());

    Dialoghilfe::antworte(QMessageBox::Ok);
    Meldung::zeigen(nullptr, QStringLiteral("Shown again"));
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{QStringLiteral("Shown again")});
    QCOMPARE(ausgabe.count(u'\n'), 3);
}
