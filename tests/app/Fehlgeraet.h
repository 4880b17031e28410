#pragma once

#include <QByteArray>
#include <QIODevice>

// A device that hands out its bytes and then fails after `grenze` of them, as a disk that dies
// halfway through a read.
class Fehlgeraet : public QIODevice
{
public:
    Fehlgeraet(const QByteArray& inhalt, qint64 grenze);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* daten, qint64 hoechstens) override;
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    QByteArray m_inhalt;
    qint64 m_grenze;
    qint64 m_stelle = 0;
};
