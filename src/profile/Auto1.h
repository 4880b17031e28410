#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Auto1;
}
class SaveGames;

// "Add Car...": a new car for the profile, made from any car of the list with new names.
class Auto1 : public QDialog
{
    Q_OBJECT

public:
    explicit Auto1(QWidget* parent = nullptr);
    ~Auto1() override;

    // Opens the dialog for the profile window's list and waits until it closes.
    static void oeffnen(SaveGames* profil);

    void Command1_Click();
    void Command2_Click();

private:
    void vorbereiten(SaveGames* profil);

    std::unique_ptr<Ui::Auto1> ui;
    QPointer<SaveGames> m_profil;
};
