#pragma once

#include "base/Ergebnis.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <utility>

namespace Felder {
struct Beschreibung;
}

// The fields of a file as its kind reads them, in plain values. They become JSON only when
// printed, through the kind's description: reading stays cheap, and the fuzz targets read
// millions of files.
class Satz
{
public:
    explicit Satz(const Felder::Beschreibung& beschreibung) : m_beschreibung(beschreibung) {}
    virtual ~Satz() = default;
    const Felder::Beschreibung& beschreibung() const { return m_beschreibung; }
    virtual bool gleich(const Satz& anderer) const = 0;

private:
    const Felder::Beschreibung& m_beschreibung;
};

// A kind's record type `Werte` needs `==`.
template <class Werte> class SatzAus final : public Satz
{
public:
    using Satz::Satz;
    bool gleich(const Satz& anderer) const override
    {
        const auto* a = dynamic_cast<const SatzAus*>(&anderer);
        return a && a->werte == werte;
    }

    Werte werte;
};

// A file's known fields as its kind read them. Shared: a record read once is kept by every
// comparison that holds it, and copying one would cost as much as reading it.
class Datensatz
{
public:
    // The record is filled where it lives.
    template <class Werte, class Fuellen>
    static Datensatz aus(const Felder::Beschreibung& beschreibung, Fuellen fuellen)
    {
        auto satz = std::make_shared<SatzAus<Werte>>(beschreibung);
        fuellen(satz->werte);
        return Datensatz(std::move(satz));
    }

    const Satz& satz() const { return *m_satz; }
    const Felder::Beschreibung& beschreibung() const { return m_satz->beschreibung(); }
    // The record as `--dump` prints it.
    QJsonObject felder() const;

    friend bool operator==(const Datensatz& a, const Datensatz& b)
    {
        return a.m_satz->gleich(*b.m_satz);
    }

private:
    explicit Datensatz(std::shared_ptr<const Satz> satz) : m_satz(std::move(satz)) {}

    std::shared_ptr<const Satz> m_satz; // never null
};

// What `--dump` prints for one file: its known fields, or the message that refuses it.
using Auszug = Ergebnis<Datensatz>;
