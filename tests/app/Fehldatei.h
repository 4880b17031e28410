#pragma once

#include <QFile>

// A real file whose writes fail once after `grenze` bytes, as a disk that runs full or fails
// halfway through; once failed, it writes again, so what follows the failure can be seen.
class Fehldatei : public QFile
{
public:
    Fehldatei(const QString& pfad, qint64 grenze);

protected:
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    qint64 m_rest;
};
