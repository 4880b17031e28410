#pragma once

#include "profile/Autodialog.h"

#include <memory>

namespace Ui {
class Auto1;
}

// "Add Car...": a new car for the profile, made from any car of the list with new names.
class Auto1 : public Autodialog
{
    Q_OBJECT

public:
    explicit Auto1(SaveGames* profil);
    ~Auto1() override;

    // Opens the dialog for the profile window's list and waits until it closes.
    static void oeffnen(SaveGames* profil);

    void Command1_Click() override;

private:
    std::unique_ptr<Ui::Auto1> ui;
};
