/*
 * Supplies the contract and label cases for sav files and registers them through two static
 * objects. The contract test builds the file with profil(), applies the edit to the open window if
 * there is one, saves, and compares the result with the expectation function. The edited case does
 * not patch the old bytes but builds a second profile from changed sample values.
 */
#include "Dialoghilfe.h"
#include "Eingabe.h"
#include "Profilbau.h"
#include "Register.h"
#include "Vertrag.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace {

QByteArray profil()
{
    return Profilbau::beispielprofil();
}

QByteArray unveraendert(const QByteArray& vorher)
{
    return vorher;
}

// Money, one car unticked, back to the first mission, and a new picture: the file gets the
// new name, and everything the window does not know stays.
void bearbeiten(QWidget* fenster)
{
    Eingabe::tippen(fenster, "Text2", QStringLiteral("2500"));
    // Row 1 is the second car, the one removeAt(1) drops from the expected values.
    fenster->findChild<QListWidget*>(QStringLiteral("ListAutobesitz"))
        ->item(1)
        ->setCheckState(Qt::Unchecked);
    fenster->findChild<QListWidget*>(QStringLiteral("Level"))->setCurrentRow(0);
    fenster->findChild<QRadioButton*>(QStringLiteral("OptionBild7"))->setChecked(true);
    // The test saves as soon as this function returns, so the answer has to be in place by then.
    Dialoghilfe::antworte(QMessageBox::Ok); // the rename message
}

// The old bytes go unused, so beispielwerte() and beispielprofil() must describe the same profile;
// otherwise fields that were not edited would differ too.
QByteArray bearbeitet(const QByteArray&)
{
    Profilbau::Profilwerte werte = Profilbau::beispielwerte();
    werte.geld = 2500;
    werte.autos.removeAt(1);
    werte.fortschritt = 0;
    werte.bild = 7;
    return Profilbau::profil(werte);
}

} // namespace

QList<Vertragsfall> vertragsfaelleSav()
{
    return {
        {QStringLiteral("sav unchanged"), QStringLiteral("3Ace.sav"), profil, nullptr,
         unveraendert},
        {QStringLiteral("sav edited"), QStringLiteral("3Ace.sav"), profil, bearbeiten, bearbeitet},
    };
}

namespace {
const Register<Vertragsfall>::Anmeldung anmeldung(vertragsfaelleSav());

const Register<Beschriftungsfall>::Anmeldung beschriftung(QList<Beschriftungsfall>{
    {QStringLiteral("profile"),
     QStringLiteral("sav"),
     {},
     15,
     QStringLiteral("Text2"),
     QStringLiteral("Money"),
     QStringLiteral("Money, 0 to 4,294,967,295")},
    {QStringLiteral("profile: picture"),
     QStringLiteral("sav"),
     {},
     15,
     QStringLiteral("OptionBild0"),
     QStringLiteral("Picture 0"),
     QStringLiteral("Picture of the player, 0 to 8; its digit begins the file name")},
    {QStringLiteral("add car"), QStringLiteral("sav"), QStringLiteral("Command1"), 8,
     QStringLiteral("Text5"), QStringLiteral("Short name"),
     QStringLiteral("Short name of the car, at most 24 characters")},
    {QStringLiteral("add car: source"), QStringLiteral("sav"), QStringLiteral("Command1"), 8,
     QStringLiteral("List1"), QStringLiteral("Car to take over"),
     QStringLiteral("The car whose other information the new car takes over")},
    {QStringLiteral("edit car"), QStringLiteral("sav"), QStringLiteral("Command2"), 7,
     QStringLiteral("Text4"), QStringLiteral("Long name: year"),
     QStringLiteral("Year of the car's long name, 3 characters such as '98")},
});
} // namespace
