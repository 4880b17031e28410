#include "profile/Auto1.h"

#include "profile/Autoboxen.h"
#include "profile/Autotabelle.h"
#include "profile/SaveGames.h"

#include "base/Sprache.h"
#include "ui_Auto1.h"

#include <QListWidget>

Auto1::Auto1(SaveGames* profil) : Autodialog(profil), ui(std::make_unique<Ui::Auto1>())
{
    ui->setupUi(this);
    Sprache::beiWechsel(this, [this] { ui->retranslateUi(this); });
    knoepfeVerbinden(ui->Command1, ui->Command2);
    Autoboxenform::zeigen(*ui, {Autotexte::LeeresJahr, {}, {}, {}, {}});
    // Item i of the list is entry i of the table, as in the profile window.
    ui->List1->addItems(profil->autonamen());
    ui->List1->setCurrentRow(0);
}

Auto1::~Auto1() = default;

void Auto1::oeffnen(SaveGames* profil)
{
    if (!profil) return;
    Auto1 dialog(profil);
    dialog.exec();
}

void Auto1::Command1_Click()
{
    const QList<QListWidgetItem*> gewaehlt = ui->List1->selectedItems();
    const int quelle = gewaehlt.isEmpty() ? 0 : ui->List1->row(gewaehlt.first());
    if (m_profil && m_profil->autos().hat(quelle)) {
        AutoDaten neu = m_profil->autos().Autoliste(quelle);
        const Autoboxen boxen = Autotexte::uebernehmen(Autoboxenform::lesen(*ui), neu);
        // A full table takes no further car: the list stays as it was.
        if (m_profil->autoHinzufuegen(neu)) Autoboxenform::zeigen(*ui, boxen);
    }
    accept();
}
