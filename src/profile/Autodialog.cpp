/*
 * Common base of the car dialogs: it ties them to the profile window and routes OK to the derived
 * class, Cancel to reject().
 */
#include "profile/Autodialog.h"

#include "profile/SaveGames.h"

#include <QPushButton>

Autodialog::Autodialog(SaveGames* profil) : QDialog(profil->window()), m_profil(profil)
{
    setWindowIcon(profil->windowIcon());
}

Autodialog::~Autodialog() = default;

void Autodialog::knoepfeVerbinden(QPushButton* ok, QPushButton* abbrechen)
{
    // size() is the designed size only once the derived class has run setupUi().
    setFixedSize(size());
    if (m_profil) m_profil->dialogBeschriften(*this);
    connect(ok, &QPushButton::clicked, this, &Autodialog::Command1_Click);
    connect(abbrechen, &QPushButton::clicked, this, &Autodialog::Command2_Click);
}

void Autodialog::Command2_Click()
{
    reject();
}
