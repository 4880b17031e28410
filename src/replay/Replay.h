#pragma once

#include "base/Editorfenster.h"

#include <array>
#include <memory>

namespace Ui {
class Replay;
}
class QLineEdit;

// The window of a replay's information block: driver, car, laps, track, direction, tuning and
// the record table. It holds nothing but its controls; every store starts from what they show.
class Replay : public Editorfenster
{
    Q_OBJECT

public:
    explicit Replay(QWidget* parent = nullptr);
    ~Replay() override;

    std::optional<QString> fuellen() override;
    // Turns every box into a storable value, shows it and writes it into the image.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override;

private:
    struct Zeile
    {
        QLineEdit* halter;
        QLineEdit* autoname;
        QLineEdit* minuten;
        QLineEdit* sekunden;
        QLineEdit* hundertstel;
    };

    void streckenFuellen();
    void boxenFuellen();
    void streckeZeigen(int position);
    void richtungZeigen();

    std::array<Zeile, 8> zeilen() const;
    std::array<QLineEdit*, 4> tuningboxen() const;
    int gewaehlteStrecke() const;

    std::unique_ptr<Ui::Replay> ui;
};
