#pragma once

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

// What `--dump` prints for one file: its known fields, or the message that refuses it.
struct Auszug
{
    std::shared_ptr<const Satz> satz; // null: the file is refused
    QString fehler;                   // why it is refused

    // The record is filled where it lives: a copy of it would cost as much as reading it.
    template <class Werte, class Fuellen>
    static Auszug aus(const Felder::Beschreibung& beschreibung, Fuellen fuellen)
    {
        auto satz = std::make_shared<SatzAus<Werte>>(beschreibung);
        fuellen(satz->werte);
        return {std::move(satz), {}};
    }
    static Auszug abgelehnt(QString meldung) { return {nullptr, std::move(meldung)}; }

    // The record as `--dump` prints it; empty when refused.
    QJsonObject felder() const;

    friend bool operator==(const Auszug& a, const Auszug& b)
    {
        if (a.fehler != b.fehler || bool(a.satz) != bool(b.satz)) return false;
        return !a.satz || a.satz->gleich(*b.satz);
    }
};
