/*
 * Edits the profile's current car: oeffnen() has the profile choose the entry, the constructor
 * fills the boxes from it, and OK hands them back through autoBearbeiten().
 */
#include "profile/Auto2.h"

#include "profile/Autoboxen.h"
#include "profile/Autotabelle.h"
#include "profile/SaveGames.h"

#include "base/Sprache.h"
#include "ui_Auto2.h"

Auto2::Auto2(SaveGames* profil) : Autodialog(profil), ui(std::make_unique<Ui::Auto2>())
{
    ui->setupUi(this);
    Sprache::beiWechsel(this, [this] { ui->retranslateUi(this); });
    knoepfeVerbinden(ui->Command1, ui->Command2);
    const int eintrag = profil->bearbeitetesAuto();
    if (profil->autos().hat(eintrag))
        Autoboxenform::zeigen(*ui, Autotexte::ausEintrag(profil->autos().Autoliste(eintrag)));
}

// Defined here because unique_ptr needs the complete Ui::Auto2 to delete it.
Auto2::~Auto2() = default;

void Auto2::oeffnen(SaveGames* profil)
{
    if (!profil) return;
    // Must succeed before the dialog is built, as the constructor asks for bearbeitetesAuto().
    if (!profil->aktuellesAutoBearbeiten()) return;
    Auto2 dialog(profil);
    dialog.exec();
}

void Auto2::Command1_Click()
{
    // The boxes are shown again only when a result comes back; the dialog closes either way.
    if (m_profil)
        if (const auto gespeichert =
                m_profil->autoBearbeiten(m_profil->bearbeitetesAuto(), [this](Autoboxen& boxen) {
                    boxen = Autoboxenform::lesen(*ui);
                }))
            Autoboxenform::zeigen(*ui, *gespeichert);
    accept();
}
