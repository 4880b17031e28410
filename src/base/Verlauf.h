#pragma once

#include "base/Felder.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Editorfenster;
class Feldtabelle;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QUndoStack;
class QWidget;

// The history of one open file: every thing the player did in its window is one step, recorded
// as what it changed, and taken back or done again through the setters of the kind's field
// description, as `--apply` sets a field, so every rule of the window holds then too.
//
// One step: a run of typing in one box (closed when the focus leaves the box or another step
// begins), a list row picked, a tick set or taken, an option chosen, and what a window records
// itself (a car added, a car's texts changed by one OK). Paging, scrolling and moving the focus
// are none.
//
// The untouched rule holds through the history: each field's value carries a version, and a
// field that an undo or redo brings back to the version the image holds counts as untouched
// again, so it stores no new bytes.
class Verlauf : public QObject
{
    Q_OBJECT

public:
    // The name of a step in a field, from its JSON key: "holdsRoadFront" becomes
    // "Holds Road Front", "gear1" "Gear 1". Kept in English; the Edit menu shows it through the
    // translation, which each kind gives beside its fields (QT_TRANSLATE_NOOP("Verlauf", ...)).
    static QString schrittname(const QString& muster);

    // What one step changed, as it can be taken back and done again.
    class Wirkung
    {
    public:
        virtual ~Wirkung();
        // Sets what the window showed after the step (`vor`) or before it.
        virtual void anwenden(bool vor) = 0;
        // After `anwenden`: the field now holds what the image holds.
        virtual void unberuehrt() {}

        // The field with its positions, for the untouched rule; empty for a step that is no
        // one field's.
        QString feld;
        // The control the player's eyes go to.
        QPointer<QWidget> ziel;
    };

    explicit Verlauf(Editorfenster* fenster);
    ~Verlauf() override;

    QUndoStack* stapel() const { return m_stapel; }
    // "Undo Money", "Redo Add Car"; the bare word when there is no such step.
    QString rueckgaengigText() const;
    QString wiederholenText() const;
    bool zuruecksetzbar() const;

    void rueckgaengig();
    void wiederholen();
    // Back to what was last opened or saved, as one step Undo takes back again.
    void zuruecksetzen();

    // A step the window has just taken, named in the player's words ("Add Car").
    void aufnehmen(const QString& name, std::shared_ptr<Wirkung> wirkung);
    // The same, for a step that is a function of its direction.
    void aufnehmen(const QString& name, std::function<void(bool vor)> anwenden, QWidget* ziel);
    // True while an undo or redo sets controls: a window records no step then.
    bool wendetAn() const { return m_wendetAn; }

    // Feldtabelle hands over the controls it watches; `tabelle` says when the program fills.
    void beobachten(QLineEdit* box, const Feldtabelle* tabelle);
    void beobachten(QListWidget* liste, Feldtabelle* tabelle);
    void beobachten(QButtonGroup* gruppe, Feldtabelle* tabelle);
    // The control shows what the image holds for its field.
    void gleichstand(const QObject* steuerelement);

    // The window was filled: the history starts empty, every field as the image holds it.
    void leeren();
    // The window stored its controls into the image: every field holds what it shows.
    void imBildGespeichert();
    // The image went into the file as well: this is the clean state.
    void gespeichert();
    // A run of typing ends; the next keystroke starts a step of its own.
    void laufBeenden();

Q_SIGNALS:
    // The names or the availability of Undo, Redo or Revert changed.
    void geaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Schritt;
    class Boxwirkung;
    friend class Boxwirkung;

    void getippt(QLineEdit* box);
    void zeilenwechsel(QListWidget* liste, const Feldtabelle* tabelle, int vorher, int nachher);
    void kreuzwechsel(QListWidget* liste, const Feldtabelle* tabelle, int zeile);
    void knopfwechsel(QButtonGroup* gruppe, const Feldtabelle* tabelle, int id, bool an);
    bool nimmtAuf(const Feldtabelle* tabelle) const;
    void schrittAusfuehren(const Schritt& schritt, bool vor);
    QString schluessel(const Felder::Ort& ort) const;
    QString schluessel(const QObject* steuerelement) const;
    void kontextmenue(QLineEdit* box, const QPoint& wo);

    Editorfenster* m_fenster;
    QUndoStack* m_stapel;
    bool m_wendetAn = false;
    // The open run of typing, while it is the newest step.
    Boxwirkung* m_lauf = nullptr;
    // Each box's text as last seen: the text a run starts from.
    QHash<const QLineEdit*, QString> m_texte;
    // The box whose edit Qt has just told of; its change follows.
    const QLineEdit* m_getippt = nullptr;
    // The tick of each row of the lists with tick boxes, the chosen id of each option group.
    QHash<const QListWidget*, QList<bool>> m_kreuze;
    QHash<const QButtonGroup*, int> m_knoepfe;
    // The versions of the fields' values: shown now, and held by the image. A field that was
    // never changed has version 0.
    QHash<QString, quint64> m_version;
    QHash<QString, quint64> m_imBild;
    quint64 m_zaehler = 0;
};
