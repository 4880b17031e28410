/*
 * Shows the built-in help text in a dialog whose text box cannot be changed for good. Text2 holds
 * the reference copy and Text1 is held equal to it: each change in Text1 is compared with Text2
 * and put back. A language change builds the text anew and runs through the same two boxes.
 */
#include "app/frame/Kurzanleitung.h"

#include "app/frame/Adressen.h"
#include "base/Sprache.h"
#include "ui_Kurzanleitung.h"

Kurzanleitung::Kurzanleitung(QWidget* besitzer)
    : QDialog(besitzer), ui(std::make_unique<Ui::Kurzanleitung>())
{
    ui->setupUi(this);
    beschriften();
    Sprache::beiWechsel(this, [this] {
        ui->retranslateUi(this);
        beschriften();
    });
    // Any edit is undone at once; setting the same text again changes nothing, so no loop.
    connect(ui->Text1, &QPlainTextEdit::textChanged, this, [this] {
        // The comparison ends the recursion: setPlainText emits textChanged again, and that nested
        // call finds both texts equal.
        if (ui->Text1->toPlainText() != ui->Text2->toPlainText())
            ui->Text1->setPlainText(ui->Text2->toPlainText());
    });
    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::accept);

    // For an owner window at (100, 100) of 800x600 the centre is (499, 399); a 400x300 dialog has
    // its own at (199, 149), so it moves to (300, 250).
    if (besitzer) move(besitzer->geometry().center() - rect().center());
}

Kurzanleitung::~Kurzanleitung() = default;

void Kurzanleitung::beschriften()
{
    // Text2 must come first. Were Text1 given the new language while Text2 still held the old one,
    // the textChanged handler would put the old text back.
    ui->Text2->setPlainText(anleitungstext());
    ui->Text1->setPlainText(ui->Text2->toPlainText());
}

QString Kurzanleitung::anleitungstext()
{
    // The joined literals form one single translation key, so changing even one character here
    // loses the existing translations until they are updated too. Both addresses go in with one
    // arg call, so a percent sign in the first is not taken for a placeholder.
    return tr("- To edit records:\n"
              "Open the record file brevanto.trk. You find it in the game's folder\n"
              "\"Brevanto Motorsport\\SaveData\". The window shows one track at a time with\n"
              "its eight best drivers, their cars and their times; page through the tracks\n"
              "with the small scroll bar under the track's name. The times are given in the\n"
              "format \"min:sec.1/100sec\", so type the minutes, the seconds and the\n"
              "hundredths into their own boxes.\n"
              "\n"
              "- To edit replays:\n"
              "Open the .rpl file of the replay, in the same folder as the records. You can\n"
              "change the driver, the car, the laps, the track and its direction and the\n"
              "tuning values. The record times stored with a replay use the same format\n"
              "\"min:sec.1/100sec\".\n"
              "\n"
              "- To edit profils:\n"
              "Change to the folder \"Brevanto Motorsport\\SaveDate\" and open the profile\n"
              "you want to edit. The file names have the structure\n"
              "\"Picturenumber + Profilname + .sav\", so a new picture or name gives the\n"
              "profile a new file name when you save it. Tick the cars the profile owns in\n"
              "the list; New... adds a copy of a car under a name of your own.\n"
              "\n"
              "- To tune a Car:\n"
              "Open the .sim file of the car in the folder GameData\\Simulation\\CarData\n"
              "inside the game's folder \"Brevanto Motorsport\". The editor covers only some\n"
              "of the driving properties in such a file: the gears, the acceleration over the\n"
              "engine speed (with its graph), the maximum engine speed, the mass, the\n"
              "steering, the tyres and the tilt of the body. Its other parts are not\n"
              "explored yet; a separate tool for them is offered on the project's web site.\n"
              "\n"
              "-If you have any Problems mail to: %1 or %2")
        .arg(Adressen::ProjektMail(), Adressen::PartnerMail());
}
