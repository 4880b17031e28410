#pragma once

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class Replay;
}
class QLineEdit;

// The window of a replay's information block: driver, car, laps, track, direction, tuning and
// the record table. It holds nothing but its controls; every store starts from what they show.
class Replay : public QWidget
{
    Q_OBJECT

public:
    explicit Replay(QWidget* parent = nullptr);
    ~Replay() override;

    // Captions, fills from the image and shows the window in the frame.
    void einlesen();
    // Turns every box into a storable value, shows it and writes it into the image.
    void speichern();

private:
    struct Zeile
    {
        QLineEdit* halter;
        QLineEdit* autoname;
        QLineEdit* minuten;
        QLineEdit* sekunden;
        QLineEdit* hundertstel;
    };

    void beschriften();
    void streckenFuellen();
    void boxenFuellen();
    void streckeZeigen(int position);
    void richtungZeigen();

    std::array<Zeile, 8> zeilen() const;
    std::array<QLineEdit*, 4> tuningboxen() const;
    int gewaehlteStrecke() const;

    std::unique_ptr<Ui::Replay> ui;
};
