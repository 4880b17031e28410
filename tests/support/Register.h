#pragma once

#include <QList>

#include <utility>

// A list that each kind adds its entries to from a file of its own, before main() runs, so a
// new kind adds a file instead of editing a list:
//     const Register<Vertragsfall>::Anmeldung anmeldung(vertragsfaelleTrk());
// Only for files linked into the program itself (or an object library): a static library
// leaves out a file that nothing else of the program uses. The entries come in the order the
// files are linked; a caller that shows them in order sorts them.
template <typename T> class Register
{
public:
    static const QList<T>& alle() { return liste(); }

    class Anmeldung
    {
    public:
        explicit Anmeldung(T eintrag) { liste().append(std::move(eintrag)); }
        explicit Anmeldung(const QList<T>& eintraege) { liste().append(eintraege); }
    };

private:
    static QList<T>& liste()
    {
        static QList<T> eintraege;
        return eintraege;
    }
};
