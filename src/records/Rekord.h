#pragma once

#include "base/Editorfenster.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class Rekord;
}
class QLineEdit;

// The records window: one track at a time, eight positions with holder, car and time.
class Rekord : public Editorfenster
{
    Q_OBJECT

public:
    explicit Rekord(QWidget* parent = nullptr);
    ~Rekord() override;

    // Shows the first track.
    std::optional<QString> fuellen() override;
    std::optional<QString> angezeigt() override;
    // Stores the shown page into its block.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override { return {7800, 4425}; }

    // Shows the current track's page from the image.
    void Strecke_einlesen();
    // Stores the times of the shown page, then shows the page as stored.
    void Zeiten_speichern();

    // The editor's state; one set, since one file is open at a time.
    int aktuelleStrecke = 1; // 1..14
    QString Streckenname;    // always what Text1 shows

    // The boxes of position `zeile` (1..8).
    QLineEdit* namenBox(int zeile) const;
    QLineEdit* autoBox(int zeile) const;
    std::array<QLineEdit*, 3> zeitBoxen(int zeile) const;

    // The texts of the 40 record boxes as the page was last shown, so the writer can tell
    // what the user changed.
    std::array<QString, 40> gezeigt;

    std::unique_ptr<Ui::Rekord> ui;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Form_Load();
    void HScroll1_Change(int wert);
    void Text1_Change(const QString& text);
    void zuText2();

    QLineEdit* box(int nummer) const;
};
