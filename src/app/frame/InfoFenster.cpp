/*
 * A fixed-size dialog that shows the project's page and mail address as clickable links. The
 * constructor does all the work: form first, then fonts and addresses, then the click handlers and
 * the position.
 */
#include "app/frame/InfoFenster.h"

#include "app/frame/Adressen.h"
#include "app/frame/Link.h"
#include "base/Sprache.h"
#include "ui_InfoFenster.h"

#include <QScreen>

InfoFenster::InfoFenster(QWidget* besitzer)
    : QDialog(besitzer), ui(std::make_unique<Ui::InfoFenster>())
{
    ui->setupUi(this);
    // Taken after setupUi, so the designed size is the one that gets fixed.
    setFixedSize(size());
    for (QLabel* label : {ui->Label2, ui->Label4, ui->Label5}) {
        QFont schrift = label->font();
        schrift.setPointSizeF(13.5);
        label->setFont(schrift);
    }

    ui->Label4->setText(Adressen::ProjektSeite());
    ui->Label5->setText(Adressen::ProjektMail());
    Sprache::beiWechsel(this, [this] { ui->retranslateUi(this); });

    Link::alsLink(ui->Label4, [] { Link::LinkOeffnen(Adressen::ProjektSeite()); });
    Link::alsLink(ui->Label5, [] { Link::MailSchreiben(Adressen::ProjektMail()); });
    Link::alsLink(ui->Label14, [] { Link::MailSchreiben(Adressen::DankMail()); });
    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::accept);

    // Centred in the available area, which leaves out task bars and docks; without a screen the
    // position stays as it is.
    if (QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

InfoFenster::~InfoFenster() = default;
