#include "tst_SaveGames.h"

#include "Dialoghilfe.h"
#include "Profilbau.h"
#include "Testumgebung.h"
#include "app/Hauptform.h"
#include "base/Daten.h"
#include "profile/Sav.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString NichtKorrekt = QStringLiteral("This File is not correct!");

// A profile opened in the frame from a file of the given name and bytes.
struct Offen
{
    QTemporaryDir ordner;
    Hauptform hauptform;

    Offen(const QString& name, const QByteArray& inhalt)
    {
        Testumgebung::dateiAnlegen(ordner, name, inhalt);
        hauptform.dateiOeffnen(ordner.path() + QLatin1Char('/'), name);
    }
    ~Offen()
    {
        if (fenster()) {
            Dialoghilfe::antworte(QMessageBox::No);
            hauptform.Schliessen();
        }
    }
    QWidget* fenster() const
    {
        QMdiSubWindow* sub = hauptform.editorFenster(QStringLiteral("SaveGames"));
        return sub ? sub->widget() : nullptr;
    }
    template <typename T> T* control(const char* name) const
    {
        return fenster()->findChild<T*>(QLatin1String(name));
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files); }
};

QByteArray mitBild(unsigned char bild)
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.bild = bild;
    return Profilbau::profil(werte);
}

} // namespace

void TestSaveGames::init()
{
    Dialoghilfe::zuruecksetzen();
}

void TestSaveGames::oeffnen()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    QVERIFY(offen.fenster());
    QCOMPARE(offen.fenster()->windowTitle(), QString("0Ace.sav"));
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QString("Ace"));
    QCOMPARE(offen.control<QLineEdit>("Text2")->text(), QString("1500"));
    QVERIFY(offen.control<QRadioButton>("OptionBild3")->isChecked());

    auto* level = offen.control<QListWidget>("Level");
    QCOMPARE(level->count(), 35);
    QCOMPARE(level->item(0)->text(), QString("Mission 1"));
    QCOMPARE(level->item(34)->text(), QString("Completed"));
    QCOMPARE(level->currentRow(), 5);

    auto* autos = offen.control<QListWidget>("ListAutobesitz");
    // The three owned cars, ticked, then the 83 catalogue cars, none of them ticked.
    QCOMPARE(autos->count(), 3 + 83);
    QCOMPARE(autos->item(2)->text(), QString("'88 Merlin Turbo Cabriolet"));
    for (int i = 0; i < autos->count(); ++i)
        QCOMPARE(autos->item(i)->checkState(), i < 3 ? Qt::Checked : Qt::Unchecked);
    QVERIFY(Dialoghilfe::allesBeantwortet());
}

void TestSaveGames::nameOhneBildziffer()
{
    Offen offen(QStringLiteral("Ace.sav"), Profilbau::beispielprofil());
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QString("ce"));
}

void TestSaveGames::klickAufBildSetztKnopf()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    QTest::mouseClick(offen.control<QWidget>("ImageBild5"), Qt::LeftButton);
    QVERIFY(offen.control<QRadioButton>("OptionBild5")->isChecked());
    QVERIFY(!offen.control<QRadioButton>("OptionBild3")->isChecked());
}

void TestSaveGames::speichernBenenntUm()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen(),
             QStringList{Hauptform::umbenennungsMeldung("0Ace.sav", "3Ace.sav")});
    QCOMPARE(offen.dateien(), QStringList{"3Ace.sav"});
    const QByteArray gespeichert = Testumgebung::dateiLesen(offen.pfad("3Ace.sav"));
    QCOMPARE(gespeichert, Profilbau::beispielprofil());

    // The file this window just wrote is its own: saving again is no collision.
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::allesBeantwortet());
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("3Ace.sav")), gespeichert);
}

void TestSaveGames::bildUeber8()
{
    Offen offen(QStringLiteral("0Ace.sav"), mitBild(9));
    QVERIFY(offen.control<QRadioButton>("OptionBild0")->isChecked());
    QVERIFY(offen.hauptform.Speichern());
    QVERIFY(Dialoghilfe::meldungen().isEmpty()); // same path: no rename message
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("0Ace.sav")), mitBild(0));
}

void TestSaveGames::nameBleibtImOrdner_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("name");
    QTest::newRow("11 characters") << "Maximilian1"
                                   << "Maximili";
    QTest::newRow("slash") << "../up/x"
                           << "upx";
    QTest::newRow("backslash") << "..\\x"
                               << "x";
}

void TestSaveGames::nameBleibtImOrdner()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, name);
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    offen.control<QLineEdit>("Text1")->setText(eingabe);
    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(offen.hauptform.Speichern());

    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), name);
    QCOMPARE(offen.dateien(), QStringList{"3" + name + ".sav"});
    QCOMPARE(QFileInfo(Daten::Pfad).absolutePath(),
             QFileInfo(offen.ordner.path()).absoluteFilePath());
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.name = name.toLatin1();
    QCOMPARE(Testumgebung::dateiLesen(Daten::Pfad), Profilbau::profil(werte));
}

void TestSaveGames::fremdeDateiBleibt()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    const QByteArray fremd("another profile");
    Testumgebung::dateiAnlegen(offen.ordner, QStringLiteral("3Ace.sav"), fremd);

    Dialoghilfe::antworte(QMessageBox::Ok);
    QVERIFY(!offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen(),
             QStringList{Hauptform::speicherfehlerMeldung(offen.pfad("3Ace.sav"),
                                                          "a file of that name already exists")});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("3Ace.sav")), fremd);
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("0Ace.sav")), Profilbau::beispielprofil());
}

void TestSaveGames::ohneMarkeWirdNichtsGeschrieben()
{
    QByteArray datei = Profilbau::beispielprofil();
    datei.replace("PlayerInfo", "PlayerInfx");
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(QStringLiteral("0Ace.sav"), datei);
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{NichtKorrekt});
    QVERIFY(offen.fenster());
    // No owned cars can be read; the catalogue cars are offered all the same.
    QCOMPARE(offen.control<QListWidget>("ListAutobesitz")->count(), 83);

    offen.control<QRadioButton>("OptionBild4")->setChecked(true);
    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(Dialoghilfe::meldungen().size(), 1);
    QCOMPARE(offen.dateien(), QStringList{"0Ace.sav"});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("0Ace.sav")), datei);
}

void TestSaveGames::kaputtesProfilOhneFenster()
{
    QByteArray datei = Profilbau::beispielprofil();
    datei.chop(datei.size() - 9000); // inside the first car
    Dialoghilfe::antworte(QMessageBox::Ok);
    Offen offen(QStringLiteral("0Ace.sav"), datei);
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{NichtKorrekt});
    QVERIFY(!offen.fenster());

    QVERIFY(offen.hauptform.Speichern());
    QCOMPARE(offen.dateien(), QStringList{"0Ace.sav"});
    QCOMPARE(Testumgebung::dateiLesen(offen.pfad("0Ace.sav")), datei);
}

void TestSaveGames::schliessfrageSpeichertNichtZuerst()
{
    Offen offen(QStringLiteral("0Ace.sav"), Profilbau::beispielprofil());
    offen.control<QLineEdit>("Text1")->setText("a/b");
    Dialoghilfe::antworte(QMessageBox::Cancel);
    offen.hauptform.Schliessen();
    QCOMPARE(Dialoghilfe::meldungen(), QStringList{"Save Changes?"});
    QCOMPARE(offen.control<QLineEdit>("Text1")->text(), QString("a/b"));
    QCOMPARE(offen.dateien(), QStringList{"0Ace.sav"});
}

void TestSaveGames::auszug()
{
    Testumgebung::bildLaden(Profilbau::beispielprofil());
    Daten::Dateiname = QStringLiteral("0Ace.sav");
    const Auszug auszug = SavAuszug();
    QVERIFY(auszug.fehler.isEmpty());
    QCOMPARE(auszug.felder["name"].toString(), QString("Ace"));
    QCOMPARE(auszug.felder["money"].toInteger(), 1500);
    QCOMPARE(auszug.felder["picture"].toInt(), 3);
    QCOMPARE(auszug.felder["progress"].toInt(), 5);
    const QJsonArray autos = auszug.felder["cars"].toArray();
    QCOMPARE(autos.size(), 3);
    QCOMPARE(autos[1].toObject()["shortName"].toString(), QString("Strix S"));
    QCOMPARE(autos[1].toObject()["drivingProperties"].toString(), QString("strixS24"));

    Testumgebung::bildLaden(Profilbau::beispielprofil().left(9000));
    QCOMPARE(SavAuszug().fehler, NichtKorrekt);
}
