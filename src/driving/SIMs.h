#pragma once

#include "driving/SimDatei.h"

#include "base/Editorfenster.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class SIMs;
}
class Feldtabelle;
class QLineEdit;

// The driving-properties window: gearbox, the acceleration curve with its graph, the maximum
// engine speed and the further properties; its content is taller than the window and scrolls.
class SIMs : public Editorfenster
{
    Q_OBJECT

public:
    explicit SIMs(QWidget* parent = nullptr);
    ~SIMs() override;

    // Fills the window from the image; a file that fails the test is refused.
    Ergebnis<> fuellen() override;
    QString ablehnungsgrund() const override;
    std::optional<QString> angezeigt() override;
    // Stores the boxes into the image, each field its own step.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override { return {5685, 7000}; }
    const Felder::Beschreibung* beschreibung() const override;
    Felder::Ort ort(const QObject* steuerelement) const override;
    void unberuehrtGesetzt(const Felder::Ort& ort) override;
    void sichtbarMachen(QWidget* steuerelement) override;

    void Graph_zeichnen();
    void Beschleunigung_geaendert();

    // Point i of the curve as a number and as the text shown or typed.
    float beschlWert(int i) const { return BeschlWert.at(size_t(i)); }
    const QString& beschlText(int i) const { return BeschlText.at(size_t(i)); }
    // The text of a point whose box is not shown, as paging keeps it; the number stays.
    void beschlTextMerken(int i, const QString& text) { BeschlText.at(size_t(i)) = text; }

    // y of a curve value in the graph, in layout units.
    static float graphY(float wert);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void uebersetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The speeds beside the four acceleration boxes, for the curve's page shown.
    void drehzahlenBeschriften();
    // The singles the window shows in boxes of their own, each with its place in the image.
    struct Zahlfeld
    {
        QLineEdit* box;
        qint32 offset;
    };
    std::array<Zahlfeld, 14> zahlfelder() const;

    void gaengeFreigeben(int anzahl);
    void gespeichertZeigen();
    void ScrollBeschl_Change();
    void ScrollGanz_Change();
    void SIMs_Resize();
    QLineEdit* besch(int k) const;

    std::unique_ptr<Ui::SIMs> ui;
    // The curve as numbers and as the texts shown or typed; only four boxes show them at a
    // time.
    std::array<float, SimDatei::Beschleunigungswerte> BeschlWert{};
    std::array<QString, SimDatei::Beschleunigungswerte> BeschlText;
    Feldtabelle* m_felder;
    // The points of the curve the user edited since the fill; the others keep their bytes,
    // also where their text shows fewer digits than the stored single holds.
    std::array<bool, SimDatei::Beschleunigungswerte> m_beschlBearbeitet{};
};
