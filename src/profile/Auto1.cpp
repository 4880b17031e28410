#include "profile/Auto1.h"

#include "profile/Autoboxen.h"
#include "profile/Autoliste.h"
#include "profile/SaveGames.h"

#include "ui_Auto1.h"

#include <QListWidget>

Auto1::Auto1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Auto1>())
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->Command1, &QPushButton::clicked, this, &Auto1::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Auto1::Command2_Click);
}

Auto1::~Auto1() = default;

void Auto1::oeffnen(SaveGames* profil)
{
    if (!profil) return;
    QWidget* besitzer = profil->window();
    Auto1 dialog(besitzer);
    dialog.vorbereiten(profil);
    dialog.exec();
}

void Auto1::vorbereiten(SaveGames* profil)
{
    m_profil = profil;
    setWindowTitle(QStringLiteral("Add Car..."));
    ui->Command1->setText(QStringLiteral("OK"));
    ui->Command2->setText(QStringLiteral("Cancel"));
    ui->Label1->setText(
        QStringLiteral("Here you can insert your edited Car\u00b4s into your Profile:"));
    ui->Label2->setText(QStringLiteral("Textures:"));
    ui->Label4->setText(QStringLiteral("Drivingproperties:"));
    ui->Label6->setText(QStringLiteral("Take over the remaining Infos of the Car :"));
    ui->Label7->setText(QStringLiteral("Long Name:"));
    ui->Label8->setText(QStringLiteral("Short Name:"));

    ui->List1->clear();
    Autoboxenform::zeigen(*ui, {Autotexte::LeeresJahr, {}, {}, {}, {}});
    // Item i of the list is entry i of the table, as in the profile window.
    const QListWidget* autobesitz = profil->ListAutobesitz();
    for (int i = 0; i < autobesitz->count(); ++i)
        ui->List1->addItem(autobesitz->item(i)->text());
    ui->List1->setCurrentRow(0);
    setWindowIcon(profil->windowIcon());
}

void Auto1::Command1_Click()
{
    const QList<QListWidgetItem*> gewaehlt = ui->List1->selectedItems();
    const int quelle = gewaehlt.isEmpty() ? 0 : ui->List1->row(gewaehlt.first());
    // A full table takes no further car: the list stays as it was.
    if (m_profil && quelle < Autoanzahl && Autoanzahl < AutolisteGroesse) {
        AutoDaten& neu = Autoliste[Autoanzahl];
        neu = Autoliste[quelle];
        Autoboxen boxen = Autoboxenform::lesen(*ui);
        Autotexte::uebernehmen(boxen, neu);
        Autoboxenform::zeigen(*ui, boxen);
        m_profil->autoAnhaengen(neu.LangerName, true);
        ++Autoanzahl;
    }
    accept();
}

void Auto1::Command2_Click()
{
    reject();
}
