#include "profile/Auto2.h"

#include "profile/Autoboxen.h"
#include "profile/Autoliste.h"
#include "profile/SaveGames.h"

#include "ui_Auto2.h"

#include <QListWidget>

int BearbeitetesAuto = -1;

Auto2::Auto2(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Auto2>())
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->Command1, &QPushButton::clicked, this, &Auto2::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Auto2::Command2_Click);
}

Auto2::~Auto2() = default;

void Auto2::oeffnen(SaveGames* profil)
{
    if (!profil) return;
    const int aktuell = profil->ListAutobesitz()->currentRow();
    if (aktuell < 0 || aktuell >= Autoanzahl) return;
    BearbeitetesAuto = aktuell;
    QWidget* besitzer = profil->window();
    Auto2 dialog(besitzer);
    dialog.vorbereiten(profil);
    dialog.exec();
}

void Auto2::vorbereiten(SaveGames* profil)
{
    m_profil = profil;
    setWindowTitle(QStringLiteral("Edit Car..."));
    ui->Label1->setText(QStringLiteral("Long Name:"));
    ui->Label2->setText(QStringLiteral("Short Name:"));
    ui->Label3->setText(QStringLiteral("Textures:"));
    ui->Label4->setText(QStringLiteral("Drivingproperties:"));
    ui->Command1->setText(QStringLiteral("OK"));
    ui->Command2->setText(QStringLiteral("Cancel"));
    Autoboxenform::zeigen(*ui, Autotexte::ausEintrag(Autoliste[BearbeitetesAuto]));
    setWindowIcon(profil->windowIcon());
}

void Auto2::Command1_Click()
{
    if (m_profil && BearbeitetesAuto >= 0 && BearbeitetesAuto < Autoanzahl) {
        AutoDaten& eintrag = Autoliste[BearbeitetesAuto];
        Autoboxen boxen = Autoboxenform::lesen(*ui);
        Autotexte::uebernehmen(boxen, eintrag);
        Autoboxenform::zeigen(*ui, boxen);
        if (QListWidgetItem* item = m_profil->ListAutobesitz()->item(BearbeitetesAuto))
            item->setText(eintrag.LangerName);
    }
    accept();
}

void Auto2::Command2_Click()
{
    reject();
}
