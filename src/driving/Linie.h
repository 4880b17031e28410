#pragma once

#include <QColor>
#include <QWidget>

// A line shape on a picture: its ends in layout units of the picture, drawn over the whole
// picture so that shapes may cross each other; it never takes the mouse.
class Linie : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double x1 READ x1 WRITE setX1)
    Q_PROPERTY(double y1 READ y1 WRITE setY1)
    Q_PROPERTY(double x2 READ x2 WRITE setX2)
    Q_PROPERTY(double y2 READ y2 WRITE setY2)
    Q_PROPERTY(QColor farbe READ farbe WRITE setFarbe)
    Q_PROPERTY(int breite READ breite WRITE setBreite)

public:
    explicit Linie(QWidget* parent = nullptr);

    // The ends are singles, as the shapes keep them.
    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    void setX1(double wert);
    void setY1(double wert);
    void setX2(double wert);
    void setY2(double wert);

    // No colour of its own: the window-text colour.
    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    int breite() const { return m_breite; }
    void setBreite(int breite);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void setzen(float& ende, double wert);
    // Cuts the segment a-b to the field; false when nothing of it lies inside.
    static bool abschneiden(QPointF& a, QPointF& b, const QRectF& feld);

    float m_x1 = 0;
    float m_y1 = 0;
    float m_x2 = 0;
    float m_y2 = 0;
    QColor m_farbe;
    int m_breite = 1;
};
