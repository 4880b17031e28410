#pragma once

#include "profile/Autodialog.h"

#include <memory>

namespace Ui {
class Auto2;
}

// "Edit Car...": new names and file names for the current car of the list.
class Auto2 : public Autodialog
{
    Q_OBJECT

public:
    explicit Auto2(SaveGames* profil);
    ~Auto2() override;

    // Opens the dialog for the list's current car and waits until it closes; without a
    // current car it does nothing.
    static void oeffnen(SaveGames* profil);

    void Command1_Click() override;

private:
    std::unique_ptr<Ui::Auto2> ui;
};
