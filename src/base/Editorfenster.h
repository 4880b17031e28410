#pragma once

#include "base/Ergebnis.h"
#include "base/Felder.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class Feldtabelle;
class Verlauf;

// What happened when a window stored its controls into the image: the file name the image must
// be written under, in the folder it was loaded from (empty when it stays where it is; only a
// kind that may rename its file gives one), or why nothing may be written, for Save's failure
// message, with the box the refusal is about where it is about one.
class Speicherergebnis : public Ergebnis<QString>
{
public:
    using Ergebnis<QString>::Ergebnis;
    Speicherergebnis(Ergebnis<QString> ergebnis) : Ergebnis<QString>(std::move(ergebnis)) {}

    // The refusal of what the box of the objectName `box` holds; the window names the box as
    // its label shows it, --apply by its key, before `meldung`.
    static Speicherergebnis inBoxAbgelehnt(const QString& box, const QString& meldung)
    {
        Speicherergebnis ergebnis = Fehlschlag(meldung);
        ergebnis.m_box = box;
        return ergebnis;
    }

    // The reason, after the box's name as `benennen` gives it from the box's objectName.
    template <class Benennen> QString meldungMit(Benennen benennen) const
    {
        return m_box.isEmpty() ? error() : benennen(m_box) + QStringLiteral(": ") + error();
    }

private:
    QString m_box;
};

// The window of one kind of file. The frame creates it from the kind's dispatch row, fills it,
// puts it on screen and owns it; the window knows nothing of menus, Save or the frame.
class Editorfenster : public QWidget
{
    Q_OBJECT

public:
    explicit Editorfenster(QWidget* parent = nullptr);
    ~Editorfenster() override;

    // Open's steps, the same for the frame, --apply and the tests, whatever puts the window on
    // screen between them. This one titles a new window and fills it from the image, and its
    // history starts with the file as opened. A refused file shows its reason over `besitzer`
    // and gives none; below the reason, the file `pfad` and the window's ablehnungsgrund(),
    // when a path is given.
    static std::unique_ptr<Editorfenster> oeffnen(std::unique_ptr<Editorfenster> neu,
                                                  const QString& titel, QWidget* besitzer,
                                                  const QString& pfad = {});
    // The size it goes on screen with: the designed outer size, in pixels.
    QSize bildschirmgroesse() const;
    // Once it is on screen (or would be: --apply shows nothing): what the window does then, and
    // its message over `besitzer`.
    void gezeigt(QWidget* besitzer);

    // Fills every control from the image (Puffer, Dateilaenge, Dateiname). It may run again on
    // the same window for another image and then forgets everything of the previous one.
    // A failure: the file is refused; the window must not be shown and the reason is.
    virtual Ergebnis<> fuellen() = 0;
    // Why the last fuellen() refused the image, where the window knows more than its refusal's
    // words say: shown below them. Empty when it does not.
    virtual QString ablehnungsgrund() const { return {}; }
    // Runs once the window is on screen (focus, scrolling a list); a message is shown after.
    virtual std::optional<QString> angezeigt() { return std::nullopt; }

    // Turns every control into a storable value, shows that value and stores it into the image.
    virtual Speicherergebnis speichern() = 0;
    // Stores into the image what `speichern` would, for a look at what Save would write, and
    // leaves the window as it is where the kind does not store before the close question: no
    // box shows anything new and every edit stays the user's. The caller puts the image back.
    virtual Speicherergebnis vorschau() { return speichern(); }
    // A store's refusal in the player's words: the box it is about named as its label shows it.
    QString meldungMitBeschriftung(const Speicherergebnis& ergebnis) const;
    // The image has been written to `pfad`: what the window shows is now what the file holds.
    virtual void geschrieben(const QString& pfad);

    // The designed outer size, in layout units.
    virtual QSize aussenGroesse() const = 0;

    // True once the user changed a control since the window was filled or last written.
    bool geaendert() const { return m_geaendert; }
    // For the window's controls: the user changed one of them.
    void alsGeaendertMarkieren();
    // The one place the changed state is set; whatever decides it (the controls' edits, a
    // Save, a history's clean state) goes through here, and geaendertGemeldet follows it.
    void geaendertSetzen(bool geaendert);

    // The player's steps in this window, from Open to Close.
    Verlauf* verlauf() const { return m_verlauf; }
    // The window's table of touched fields and its history learn of each other through here:
    // the controls the table watches and its fills go to the history, and a field the history
    // brings back to what the image holds is untouched in the table again.
    void anschliessen(Feldtabelle& tabelle);
    // The kind's field description, whose setters take a step back and do it again; none for
    // a window that has none.
    virtual const Felder::Beschreibung* beschreibung() const { return nullptr; }
    // The field a control of the window shows now; empty for a control that shows none. A list
    // with tick boxes names the field of its rows, without the row.
    virtual Felder::Ort ort(const QObject* steuerelement) const;
    // An undo or redo left the field at what the image holds: the window forgets any edit of it
    // it keeps beside its controls.
    virtual void unberuehrtGesetzt(const Felder::Ort& ort);
    // Brings a control into view, for a window whose content is larger than the window.
    virtual void sichtbarMachen(QWidget* steuerelement);

Q_SIGNALS:
    // The changed state went the other way; the frame marks the window's caption by it.
    void geaendertGemeldet(bool geaendert);

protected:
    void geaendertZuruecksetzen();
    // The language changed: the window sets its captions anew (its form's retranslateUi and
    // what its code wrote), never a value. The field words follow after it.
    virtual void uebersetzen() {}
    void changeEvent(QEvent* ereignis) override;

private:
    bool m_geaendert = false;
    Verlauf* m_verlauf;
};
