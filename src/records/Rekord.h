#pragma once

#include "base/Editorfenster.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class Rekord;
}
class Feldtabelle;
class QLineEdit;

// The records window: one track at a time, eight positions with holder, car and time.
class Rekord : public Editorfenster
{
    Q_OBJECT

public:
    explicit Rekord(QWidget* parent = nullptr);
    ~Rekord() override;

    // Shows the first track; a file too short for every track's fields is refused.
    Ergebnis<> fuellen() override;
    QString ablehnungsgrund() const override;
    std::optional<QString> angezeigt() override;
    // Stores the shown page into its block, then shows the page as stored.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override { return {7800, 4425}; }
    const Felder::Beschreibung* beschreibung() const override;
    Felder::Ort ort(const QObject* steuerelement) const override;

    // The shown track, 1..14.
    int strecke() const { return aktuelleStrecke; }
    // Pages there as the scroll bar does, one track at a time, storing each page it leaves.
    void streckeZeigen(int strecke);

    // The boxes of position `zeile` (1..8).
    QLineEdit* namenBox(int zeile) const;
    QLineEdit* autoBox(int zeile) const;
    std::array<QLineEdit*, 3> zeitBoxen(int zeile) const;

protected:
    void uebersetzen() override;

private:
    void Form_Load();
    void HScroll1_Change(int wert);
    void HScroll1_Losgelassen();
    // One track forward (1) or back (-1), storing the page left.
    void blaettern(int schritt);
    void Text1_Change(const QString& text);

    // Shows the current track's page from the image.
    void Strecke_einlesen();
    void textSpeichern(QLineEdit* box);
    // Stores the times of the shown page, then shows the page as stored.
    void Zeiten_speichern();

    QLineEdit* box(int nummer) const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    std::unique_ptr<Ui::Rekord> ui;
    Feldtabelle* m_felder;
    int aktuelleStrecke = 1; // 1..14
    QString Streckenname;    // always what Text1 shows
    // Where the hand pressed and last was on the scroll bar, in its own pixels.
    qreal m_zugAnfang = 0;
    qreal m_zugEnde = 0;
};
