#pragma once

#include <QObject>

// Saves at the same moment, by real processes of the built program: none loses another's
// change without saying so, and the backups' index keeps every copy.
class TestGleichzeitig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eineDatei();
    void vieleDateien();
    void getoeteterHalter_data();
    void getoeteterHalter();
    void menge();
};
