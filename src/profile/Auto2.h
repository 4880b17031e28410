#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Auto2;
}
class SaveGames;

// The entry of the car table that the edit dialog works on.
extern int BearbeitetesAuto;

// "Edit Car...": new names and file names for the current car of the list.
class Auto2 : public QDialog
{
    Q_OBJECT

public:
    explicit Auto2(QWidget* parent = nullptr);
    ~Auto2() override;

    // Opens the dialog for the list's current car and waits until it closes; without a
    // current car it does nothing.
    static void oeffnen(SaveGames* profil);

    void Command1_Click();
    void Command2_Click();

private:
    void vorbereiten(SaveGames* profil);

    std::unique_ptr<Ui::Auto2> ui;
    QPointer<SaveGames> m_profil;
};
