#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;
class SaveGames;

// What the add and edit car dialogs share: modal over the profile window's main window, with
// the profile window's icon, at their designed size, with OK and Cancel.
class Autodialog : public QDialog
{
    Q_OBJECT

public:
    ~Autodialog() override;

    // OK takes the boxes over; Cancel discards everything typed.
    virtual void Command1_Click() = 0;
    void Command2_Click();

protected:
    explicit Autodialog(SaveGames* profil);
    // After the form is set up: its size is fixed and the two buttons act.
    void knoepfeVerbinden(QPushButton* ok, QPushButton* abbrechen);

    QPointer<SaveGames> m_profil;
};
