#include "profile/SaveGames.h"

#include "profile/Auto1.h"
#include "profile/Auto2.h"

#include "ui_SaveGames.h"

#include <QMouseEvent>

SaveGames::SaveGames(QWidget* parent) : Editorfenster(parent), ui(std::make_unique<Ui::SaveGames>())
{
    ui->setupUi(this);
    m_bilder = {ui->ImageBild0, ui->ImageBild1, ui->ImageBild2, ui->ImageBild3, ui->ImageBild4,
                ui->ImageBild5, ui->ImageBild6, ui->ImageBild7, ui->ImageBild8};
    for (QWidget* bild : m_bilder)
        bild->installEventFilter(this);
    ui->OptionBild0->setChecked(true);
    ui->Level->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(ui->Command1, &QPushButton::clicked, this, &SaveGames::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &SaveGames::Command2_Click);
}

SaveGames::~SaveGames() = default;

void SaveGames::texteSetzen()
{
    ui->FrameWerksfahrer->setTitle(QStringLiteral("Factorydriver"));
    ui->FrameNameUndGeld->setTitle(QStringLiteral("Name and money"));
    ui->Level->clear();
    for (int mission = 1; mission <= 34; ++mission)
        ui->Level->addItem(QStringLiteral("Mission") + QStringLiteral(" %1").arg(mission));
    ui->Level->addItem(QStringLiteral("Completed"));
    ui->FrameBild->setTitle(QStringLiteral("Picture"));
    ui->Label1->setText(QStringLiteral("Name:"));
    ui->Label2->setText(QStringLiteral("Money:"));
    ui->FrameAutobesitz->setTitle(QStringLiteral("Own Car\u00b4s"));
    ui->Command1->setText(QStringLiteral("New..."));
    ui->Command2->setText(QStringLiteral("Edit..."));
}

QListWidget* SaveGames::Level() const
{
    return ui->Level;
}

QLineEdit* SaveGames::Text1() const
{
    return ui->Text1;
}

QLineEdit* SaveGames::Text2() const
{
    return ui->Text2;
}

QListWidget* SaveGames::ListAutobesitz() const
{
    return ui->ListAutobesitz;
}

namespace {
QRadioButton* optionBild(const Ui::SaveGames& ui, int nummer)
{
    QRadioButton* const knoepfe[] = {ui.OptionBild0, ui.OptionBild1, ui.OptionBild2,
                                     ui.OptionBild3, ui.OptionBild4, ui.OptionBild5,
                                     ui.OptionBild6, ui.OptionBild7, ui.OptionBild8};
    return knoepfe[nummer];
}
} // namespace

int SaveGames::bildnummer() const
{
    for (int nummer = 0; nummer < Bilder; ++nummer)
        if (optionBild(*ui, nummer)->isChecked()) return nummer;
    return 0;
}

void SaveGames::bildSetzen(int nummer)
{
    if (nummer >= 0 && nummer < Bilder) optionBild(*ui, nummer)->setChecked(true);
}

void SaveGames::autoAnhaengen(const QString& langerName, bool angekreuzt)
{
    auto* eintrag = new QListWidgetItem(langerName, ui->ListAutobesitz);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(angekreuzt ? Qt::Checked : Qt::Unchecked);
}

QList<bool> SaveGames::angekreuzt() const
{
    QList<bool> flaggen;
    for (int i = 0; i < ui->ListAutobesitz->count(); ++i)
        flaggen << (ui->ListAutobesitz->item(i)->checkState() == Qt::Checked);
    return flaggen;
}

void SaveGames::ImageBild_Click(int nummer)
{
    bildSetzen(nummer);
}

void SaveGames::Command1_Click()
{
    Auto1::oeffnen(this);
}

void SaveGames::Command2_Click()
{
    Auto2::oeffnen(this);
}

bool SaveGames::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const qsizetype nummer = m_bilder.indexOf(qobject_cast<QWidget*>(objekt));
        if (nummer >= 0 && maus->button() == Qt::LeftButton &&
            static_cast<QWidget*>(objekt)->rect().contains(maus->position().toPoint())) {
            ImageBild_Click(int(nummer));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
