#pragma once

#include "base/Editorfenster.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Replay;
}
class Feldtabelle;
class QLineEdit;

// The window of a replay's information block: driver, car, laps, track, direction, tuning and
// the record table. Every store starts from what the controls show; a field the user left alone
// keeps its stored bytes, but for the direction and the two time tables, which every store writes.
class Replay : public Editorfenster
{
    Q_OBJECT

public:
    explicit Replay(QWidget* parent = nullptr);
    ~Replay() override;

    Ergebnis<> fuellen() override;
    QString ablehnungsgrund() const override;
    // Turns every edited box into a storable value, shows it and writes it into the image.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override;
    const Felder::Beschreibung* beschreibung() const override;
    Felder::Ort ort(const QObject* steuerelement) const override;

    // The boxes of one position of the record table, and the four tuning boxes.
    struct Zeile
    {
        QLineEdit* halter;
        QLineEdit* autoname;
        QLineEdit* minuten;
        QLineEdit* sekunden;
        QLineEdit* hundertstel;
    };
    std::array<Zeile, 8> zeilen() const;
    std::array<QLineEdit*, 4> tuningboxen() const;

protected:
    void uebersetzen() override;

private:
    void streckenFuellen();
    void texteZeigen();
    void zeitenZeigen();
    void zahlenZeigen();
    void streckeZeigen(int position);
    void richtungZeigen();

    // Stores the box through `schreiben` only when the user edited it.
    void speichernWennBearbeitet(QLineEdit* box,
                                 const std::function<QString(const QString&)>& schreiben);
    void zeitenSpeichern();
    void richtungSpeichern();

    int gewaehlteStrecke() const;

    std::unique_ptr<Ui::Replay> ui;
    Feldtabelle* m_felder;
};
