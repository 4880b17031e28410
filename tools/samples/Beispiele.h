#pragma once

#include <QString>

// The writer of one sample file: it writes its file into the given folder. Each kind registers
// its own from a file of this folder: `const Register<Beispiel>::Anmeldung anmeldung({...});`
struct Beispiel
{
    void (*schreiben)(const QString& ordner);
};
