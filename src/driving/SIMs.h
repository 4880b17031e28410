#pragma once

#include "driving/SimDatei.h"

#include "base/Editorfenster.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class SIMs;
}
class QLineEdit;

// The driving-properties window: gearbox, the acceleration curve with its graph, the maximum
// engine speed and the further properties; its content is taller than the window and scrolls.
class SIMs : public Editorfenster
{
    Q_OBJECT

public:
    explicit SIMs(QWidget* parent = nullptr);
    ~SIMs() override;

    // The curve as numbers and as the texts shown or typed. They outlive the window until the
    // next file fills them.
    static std::array<float, SimDatei::Beschleunigungswerte> BeschlWert;
    static std::array<QString, SimDatei::Beschleunigungswerte> BeschlText;
    // True while paging fills the four boxes, whose change must then store nothing.
    static qint16 wirdGefuellt;

    // The English captions over the designed ones.
    void beschriften();
    // Fills the window from the image; a file that fails the test is refused.
    std::optional<QString> fuellen() override;
    std::optional<QString> angezeigt() override;
    // Stores the boxes into the image, each field its own step.
    Speicherergebnis speichern() override;
    QSize aussenGroesse() const override { return {5685, 7000}; }

    void Graph_zeichnen();
    void Beschleunigung_geaendert();

    // y of a curve value in the graph, in layout units.
    static float graphY(float wert);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    struct Feld
    {
        QLineEdit* box;
        qint32 offset;
        // The text that matches the bytes: a box still showing it is left alone on saving,
        // so a value that needs more digits than the box shows keeps every bit.
        QString gespeichert;
    };

    void gaengeFreigeben(int anzahl);
    void ScrollBeschl_Change();
    void ScrollGanz_Change();
    void SIMs_Resize();
    QLineEdit* besch(int k) const;

    std::unique_ptr<Ui::SIMs> ui;
    std::vector<Feld> m_felder;
};
