#include "replay/Replay.h"

#include "base/Daten.h"
#include "game/Streckenliste.h"
#include "replay/Replaylayout.h"
#include "ui_Replay.h"

namespace {

constexpr int Breite = 9200;
constexpr int Hoehe = 4425;

// setText would also reset the cursor and the undo history of a box that keeps its text.
void zeigen(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}

} // namespace

namespace RL = Replaylayout;

Replay::Replay(QWidget* parent) : Editorfenster(parent), ui(std::make_unique<Ui::Replay>())
{
    ui->setupUi(this);
}

Replay::~Replay() = default;

std::array<Replay::Zeile, 8> Replay::zeilen() const
{
    return {{
        {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5},
        {ui->Text10, ui->Text9, ui->Text8, ui->Text7, ui->Text6},
        {ui->Text15, ui->Text14, ui->Text13, ui->Text12, ui->Text11},
        {ui->Text20, ui->Text19, ui->Text18, ui->Text17, ui->Text16},
        {ui->Text25, ui->Text24, ui->Text23, ui->Text22, ui->Text21},
        {ui->Text30, ui->Text29, ui->Text28, ui->Text27, ui->Text26},
        {ui->Text35, ui->Text34, ui->Text33, ui->Text32, ui->Text31},
        {ui->Text40, ui->Text39, ui->Text38, ui->Text37, ui->Text36},
    }};
}

std::array<QLineEdit*, 4> Replay::tuningboxen() const
{
    return {ui->Text41, ui->Text42, ui->Text43, ui->Text44};
}

QSize Replay::aussenGroesse() const
{
    return {Breite, Hoehe};
}

std::optional<QString> Replay::fuellen()
{
    streckenFuellen();
    boxenFuellen();
    streckeZeigen(RL::strecke());
    const auto tuning = tuningboxen();
    for (int i = 0; i < int(tuning.size()); ++i)
        tuning[i]->setText(QString::number(RL::tuning(i)));
    richtungZeigen();
    return std::nullopt;
}

void Replay::streckenFuellen()
{
    ui->List1->clear();
    for (int position = 0; position < int(Streckenliste().size()); ++position)
        for (const Strecke& s : Streckenliste())
            if (s.rplPosition == position) ui->List1->addItem(s.name);
}

void Replay::boxenFuellen()
{
    ui->tName->setText(RL::fahrer());
    ui->tAuto->setText(RL::autoname());
    ui->tRunden->setText(QString::number(RL::runden()));
    const auto zeilen = this->zeilen();
    for (int k = 1; k <= RL::Positionen; ++k)
        zeilen[k - 1].halter->setText(RL::halterName(k));
    for (int k = 1; k <= RL::Positionen; ++k)
        zeilen[k - 1].autoname->setText(RL::rekordautoName(k));
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeittexte t = RL::zeit(k);
        zeilen[k - 1].minuten->setText(t.minuten);
        zeilen[k - 1].sekunden->setText(t.sekunden);
        zeilen[k - 1].hundertstel->setText(t.hundertstel);
    }
}

void Replay::streckeZeigen(int position)
{
    ui->List1->clearSelection();
    ui->List1->setCurrentRow(position);
    if (QListWidgetItem* eintrag = ui->List1->item(position)) ui->List1->scrollToItem(eintrag);
}

void Replay::richtungZeigen()
{
    // An exclusive group would keep one button checked; a stored value of neither shows neither.
    ui->Richtung->setExclusive(false);
    ui->Option1->setChecked(RL::richtung() == RL::Richtung::Vorwaerts);
    ui->Option2->setChecked(RL::richtung() == RL::Richtung::Rueckwaerts);
    ui->Richtung->setExclusive(true);
}

int Replay::gewaehlteStrecke() const
{
    const auto gewaehlt = ui->List1->selectedItems();
    return gewaehlt.isEmpty() ? -1 : ui->List1->row(gewaehlt.first());
}

Speicherergebnis Replay::speichern()
{
    const auto zeilen = this->zeilen();
    for (int k = 1; k <= RL::Positionen; ++k)
        zeigen(zeilen[k - 1].halter, RL::halterSchreiben(k, zeilen[k - 1].halter->text()));
    for (int k = 1; k <= RL::Positionen; ++k)
        zeigen(zeilen[k - 1].autoname, RL::rekordautoSchreiben(k, zeilen[k - 1].autoname->text()));

    std::array<Zeittexte, RL::Positionen> zeiten;
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeile& z = zeilen[k - 1];
        zeiten[k - 1] = {z.minuten->text(), z.sekunden->text(), z.hundertstel->text()};
    }
    RL::zeitenSchreiben(zeiten);
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeile& z = zeilen[k - 1];
        zeigen(z.minuten, zeiten[k - 1].minuten);
        zeigen(z.sekunden, zeiten[k - 1].sekunden);
        zeigen(z.hundertstel, zeiten[k - 1].hundertstel);
    }

    RL::streckeSchreiben(gewaehlteStrecke());
    zeigen(ui->tRunden, RL::rundenSchreiben(ui->tRunden->text()));
    zeigen(ui->tName, RL::fahrerSchreiben(ui->tName->text()));
    zeigen(ui->tAuto, RL::autonameSchreiben(ui->tAuto->text()));
    const auto tuning = tuningboxen();
    for (int i = 0; i < int(tuning.size()); ++i)
        zeigen(tuning[i], RL::tuningSchreiben(i, tuning[i]->text()));

    if (!ui->Option2->isChecked()) ui->Option1->setChecked(true);
    RL::richtungSchreiben(ui->Option2->isChecked());
    return Speicherergebnis::gespeichert();
}
