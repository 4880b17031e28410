#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <utility>

// The fields of a file as its kind reads them, in plain values. They become JSON only when
// printed: reading stays cheap, and the fuzz targets read millions of files.
class Satz
{
public:
    virtual ~Satz() = default;
    virtual QJsonObject json() const = 0;
    virtual bool gleich(const Satz& anderer) const = 0;
};

// A kind's record type `Werte` needs `==` and, in its own namespace, `QJsonObject alsJson(const
// Werte&)`.
template <class Werte> class SatzAus final : public Satz
{
public:
    QJsonObject json() const override { return alsJson(werte); }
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
    std::shared_ptr<const Satz> satz; // null when refused
    QString fehler;                   // not empty: the file is refused with this message

    // The record is filled where it lives: a copy of it would cost as much as reading it.
    template <class Werte, class Fuellen> static Auszug aus(Fuellen fuellen)
    {
        auto satz = std::make_shared<SatzAus<Werte>>();
        fuellen(satz->werte);
        return {std::move(satz), {}};
    }
    static Auszug abgelehnt(QString meldung) { return {nullptr, std::move(meldung)}; }

    QJsonObject felder() const { return satz ? satz->json() : QJsonObject(); }

    friend bool operator==(const Auszug& a, const Auszug& b)
    {
        if (a.fehler != b.fehler || bool(a.satz) != bool(b.satz)) return false;
        return !a.satz || a.satz->gleich(*b.satz);
    }
};
