#pragma once

#include "base/Ergebnis.h"
#include "base/Felder.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class Verlauf;

// What happened when a window stored its controls into the image.
struct Speicherergebnis
{
    enum class Art {
        Gespeichert, // the image holds the window's values and may be written
        Abgelehnt,   // nothing may be written; `meldung` says why, for Save's failure message
    };

    Art art = Art::Gespeichert;
    QString meldung;
    // The file name the image must be written under, in the folder it was loaded from; empty
    // when it stays where it is. Only a kind that may rename its file sets it.
    QString neuerDateiname;
    // The objectName of the box the refusal is about; empty when it is about none. The window
    // names it as its label shows it, --apply by its key, before `meldung`.
    QString box = {};

    static Speicherergebnis gespeichert(const QString& neuerDateiname = {})
    {
        return {Art::Gespeichert, {}, neuerDateiname};
    }
    // `neuerDateiname`: the name the refused save asked for, for the frame's message.
    static Speicherergebnis abgelehnt(const QString& meldung, const QString& neuerDateiname = {})
    {
        return {Art::Abgelehnt, meldung, neuerDateiname};
    }

    // The refusal of what the box `box` holds.
    static Speicherergebnis inBoxAbgelehnt(const QString& box, const QString& meldung,
                                           const QString& neuerDateiname = {})
    {
        return {Art::Abgelehnt, meldung, neuerDateiname, box};
    }

    bool ok() const { return art == Art::Gespeichert; }
    // `meldung`, after the box's name as `benennen` gives it from the box's objectName.
    template <class Benennen> QString meldungMit(Benennen benennen) const
    {
        return box.isEmpty() ? meldung : benennen(box) + QStringLiteral(": ") + meldung;
    }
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
