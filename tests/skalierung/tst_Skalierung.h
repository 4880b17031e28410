#pragma once

#include <QObject>

// Every editor window whole at the scale the program runs at (QT_SCALE_FACTOR, one CTest entry
// per scale): no frame or text box outside its window, and each text box and frame with all of
// its edges in the picture the screen gets, though Qt's fractional factors round the fixed
// geometry.
class TestSkalierung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void ganz_data();
    void ganz();
};
