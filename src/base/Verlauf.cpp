/*
 * Turns what the player does in a window's controls into steps on a QUndoStack and plays them
 * back. A control's signal reaches a handler that compares the new value with the last one seen,
 * wraps the difference in a Wirkung and hands it to aufnehmen(), which pushes it as a Schritt.
 * Undo, redo and Revert all end in schrittAusfuehren(), where m_wendetAn is set so that the
 * handlers keep their last seen values current but record nothing. Beside the stack, m_version and
 * m_imBild number each field's value as shown and as held by the image; equal numbers mean the
 * field counts as untouched.
 */
#include "base/Verlauf.h"

#include "base/Editorfenster.h"
#include "base/Steueradapter.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <utility>

// The field's JSON key as the player reads it: "holdsRoadFront" becomes "Holds Road Front",
// "gear1" "Gear 1".
QString Verlauf::schrittname(const QString& muster)
{
    // Without a dot lastIndexOf gives -1, so mid(0) keeps the whole key; "cars[].name" leaves
    // "name" and "cars[]" leaves "cars".
    QString schluessel = muster.mid(muster.lastIndexOf(u'.') + 1);
    if (schluessel.endsWith(QLatin1String("[]"))) schluessel.chop(2);
    QString name;
    for (qsizetype i = 0; i < schluessel.size(); ++i) {
        const QChar c = schluessel[i];
        // A digit gets a space only where a number begins, so "lap10Time" becomes "Lap 10 Time"
        // and not "Lap 1 0 Time".
        const bool neu = i > 0 && (c.isUpper() || (c.isDigit() && !schluessel[i - 1].isDigit()));
        if (neu) name += u' ';
        name += i == 0 ? c.toUpper() : c;
    }
    return name;
}

Verlauf::Wirkung::~Wirkung() = default;

// A run of typing in one box: the text before the run and after it, set through the field's
// setter, which pages to the box's track or point first.
class Verlauf::Boxwirkung final : public Verlauf::Wirkung
{
public:
    Boxwirkung(Verlauf& verlauf, QLineEdit* box, Felder::Ort ort, QString vorher, QString danach)
        : m_verlauf(verlauf), m_box(box), m_ort(std::move(ort)), m_vorher(std::move(vorher)),
          nachher(std::move(danach))
    {
        ziel = box;
        steuerelement = box;
    }

    // Goes through the field's setter when the place names a field that has one; a box without a
    // field gets the text typed into it directly, or nothing happens if the box is gone.
    void anwenden(bool vor) override
    {
        const QString& text = vor ? nachher : m_vorher;
        const Felder::Beschreibung* beschreibung = m_verlauf.m_fenster->beschreibung();
        const Felder::Feld* setzer =
            beschreibung && !m_ort.leer() ? beschreibung->feld(m_ort.muster) : nullptr;
        // A value the window refuses now (a box it has disabled) stays as the window has it.
        if (setzer && setzer->setzen) {
            const Felder::Aenderung aenderung{.muster = m_ort.muster,
                                              .stellen = m_ort.stellen,
                                              .wert = text,
                                              .typ = setzer->typ,
                                              .hoechstens = setzer->hoechstens};
            static_cast<void>(setzer->setzen(*m_verlauf.m_fenster, aenderung));
        } else if (m_box) {
            static_cast<void>(Felder::eintippen(m_box, text));
        }
        // A window that pages shows the field in another box now, perhaps.
        for (auto it = m_verlauf.m_texte.cbegin(); it != m_verlauf.m_texte.cend(); ++it)
            if (m_verlauf.m_fenster->ort(it.key()) == m_ort) {
                m_box = it.key();
                break;
            }
        // schrittAusfuehren() reads both after this call, so the focus and the untouched signal go
        // to the box that shows the field now, not to the one typed in back then.
        ziel = m_box;
        steuerelement = m_box.data();
    }

    void unberuehrt() override { m_verlauf.m_fenster->unberuehrtGesetzt(m_ort); }

    // Both must match for a run to go on: once the window has paged, the same box stands for
    // another place, and text typed there must not flow into the old step.
    bool setzt(const QLineEdit* box, const Felder::Ort& ort) const
    {
        return box == m_box && ort == m_ort;
    }

private:
    Verlauf& m_verlauf;
    QPointer<QLineEdit> m_box;
    Felder::Ort m_ort;
    QString m_vorher;

public:
    // getippt() writes here directly while the run is open; m_vorher stays the text from before
    // the first keystroke, so one undo takes back the whole run.
    QString nachher; // grows while the run goes on
};

namespace {

// A row picked in a list; -1: none.
class Zeilenwirkung final : public Verlauf::Wirkung
{
public:
    Zeilenwirkung(QListWidget* liste, int vorher, int nachher)
        : m_liste(liste), m_vorher(vorher), m_nachher(nachher)
    {
        ziel = liste;
        steuerelement = liste;
    }

    void anwenden(bool vor) override
    {
        if (!m_liste) return;
        const int zeile = vor ? m_nachher : m_vorher;
        // Row -1 means no selection, which is set on the list itself; real rows go through
        // Felder::waehlen.
        if (zeile < 0)
            m_liste->setCurrentRow(-1);
        else
            static_cast<void>(Felder::waehlen(m_liste, zeile, zeile));
        if (QListWidgetItem* eintrag = m_liste->currentItem()) m_liste->scrollToItem(eintrag);
    }

private:
    QPointer<QListWidget> m_liste;
    int m_vorher;
    int m_nachher;
};

// A tick set or taken in a list with tick boxes.
class Kreuzwirkung final : public Verlauf::Wirkung
{
public:
    Kreuzwirkung(QListWidget* liste, int zeile, bool an) : m_liste(liste), m_zeile(zeile), m_an(an)
    {
        ziel = liste;
    }

    void anwenden(bool vor) override
    {
        if (!m_liste) return;
        // Equality covers all four cases. A step that ticked gives true forward and false back; a
        // step that unticked (m_an false) gives false forward and, as false == false, true back.
        const bool an = vor == m_an;
        QListWidgetItem* eintrag = m_liste->item(m_zeile);
        static_cast<void>(
            Felder::ankreuzen(m_liste, m_zeile, an, eintrag ? eintrag->text() : QString()));
        if (eintrag) {
            m_liste->setCurrentItem(eintrag);
            m_liste->scrollToItem(eintrag);
        }
    }

private:
    QPointer<QListWidget> m_liste;
    int m_zeile;
    bool m_an; // after the step
};

// An option chosen; -1: none of the group.
class Knopfwirkung final : public Verlauf::Wirkung
{
public:
    Knopfwirkung(QButtonGroup* gruppe, int vorher, int nachher)
        : m_gruppe(gruppe), m_vorher(vorher), m_nachher(nachher)
    {
        ziel = gruppe->button(nachher);
        steuerelement = gruppe;
    }

    void anwenden(bool vor) override
    {
        if (!m_gruppe) return;
        const int id = vor ? m_nachher : m_vorher;
        if (QAbstractButton* knopf = m_gruppe->button(id)) {
            static_cast<void>(Felder::druecken(knopf, id));
            // Undo presses the former option, so the target moves from the button chosen in the
            // step to the one now set.
            ziel = knopf;
            return;
        }
        // A value of neither option, as a file may hold it: shown with neither set.
        m_gruppe->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off for this
        // loop and must come back on afterwards. The toggles that this sends reach knopfwechsel(),
        // which then notes -1 as the chosen id.
        for (QAbstractButton* knopf : m_gruppe->buttons())
            knopf->setChecked(false);
        m_gruppe->setExclusive(true);
    }

private:
    QPointer<QButtonGroup> m_gruppe;
    int m_vorher;
    int m_nachher;
};

// A value set in any other type of control, through its adapter.
class Wertwirkung final : public Verlauf::Wirkung
{
public:
    Wertwirkung(Steueradapter* adapter, QVariant vorher, QVariant nachher)
        : m_adapter(adapter), m_vorher(std::move(vorher)), m_nachher(std::move(nachher))
    {
        steuerelement = adapter->steuerelement();
        // Null when the control is no widget; the step then still works but moves no focus.
        ziel = qobject_cast<QWidget*>(steuerelement);
    }

    void anwenden(bool vor) override
    {
        if (m_adapter) m_adapter->setzen(vor ? m_nachher : m_vorher);
    }

private:
    QPointer<Steueradapter> m_adapter;
    QVariant m_vorher;
    QVariant m_nachher;
};

// A change given as a function of its direction. Its `feld` stays empty, so such a step carries no
// versions and takes no part in the untouched rule.
class Funktionswirkung final : public Verlauf::Wirkung
{
public:
    Funktionswirkung(std::function<void(bool)> anwenden, QWidget* ziel_)
        : m_anwenden(std::move(anwenden))
    {
        ziel = ziel_;
    }
    void anwenden(bool vor) override { m_anwenden(vor); }

private:
    std::function<void(bool)> m_anwenden;
};

} // namespace

// One step on the stack: its changes in the order they were made, each with the versions of
// its field before and after.
class Verlauf::Schritt final : public QUndoCommand
{
public:
    struct Teil
    {
        // Shared because zuruecksetzen() puts the same effects into its own step, while the steps
        // they came from may stay on the stack or be dropped by the push.
        std::shared_ptr<Wirkung> wirkung;
        bool umgekehrt = false; // taken back when the step is done
        // 0 stands for a field without a recorded change, and for effects that have no field.
        quint64 vorher = 0;
        quint64 nachher = 0;
    };

    // `getan` tells whether the window already shows the change. QUndoStack::push calls redo() at
    // once, so a step the player has just made has to skip that first call, while Revert passes
    // false and is carried out by the push itself.
    Schritt(Verlauf& verlauf, const QString& name, QList<Teil> schritte, bool getan)
        : QUndoCommand(name), teile(std::move(schritte)), m_verlauf(verlauf), m_getan(getan)
    {
    }

    void undo() override { m_verlauf.schrittAusfuehren(*this, false); }
    void redo() override
    {
        // The player has just done it when it is pushed.
        if (m_getan) {
            m_getan = false;
            return;
        }
        m_verlauf.schrittAusfuehren(*this, true);
    }

    // The list is fixed once the step exists, yet a typing run still lengthens the text inside its
    // effect, through the pointer.
    const QList<Teil> teile;

private:
    Verlauf& m_verlauf;
    bool m_getan;
};

Verlauf::Verlauf(Editorfenster* fenster)
    : QObject(fenster), m_fenster(fenster), m_stapel(new QUndoStack(this))
{
    // The window's changed mark follows the stack's clean state, so undoing back to the saved
    // state clears it as well.
    connect(m_stapel, &QUndoStack::cleanChanged, this,
            [this](bool sauber) { m_fenster->geaendertSetzen(!sauber); });
    // Any move on the stack but the push of the run itself ends the run.
    connect(m_stapel, &QUndoStack::indexChanged, this, [this] { m_lauf = nullptr; });
    connect(m_stapel, &QUndoStack::indexChanged, this, &Verlauf::geaendert);
    connect(m_stapel, &QUndoStack::cleanChanged, this, &Verlauf::geaendert);
}

Verlauf::~Verlauf()
{
    // The steps refer to this history; they go first.
    m_stapel->disconnect(this);
    // Left to ~QObject, the stack would go only after this object's members were destroyed. It is
    // disconnected first because clearing it sends signals that would call into the window.
    delete m_stapel;
}

QString Verlauf::rueckgaengigText() const
{
    const QString name = m_stapel->canUndo() ? m_stapel->undoText() : QString();
    // The stack holds the English name, which is looked up here at each call; a name without a
    // translation comes out as it is.
    return name.isEmpty() ? tr("Undo") : tr("Undo %1").arg(tr(name.toUtf8().constData()));
}

QString Verlauf::wiederholenText() const
{
    const QString name = m_stapel->canRedo() ? m_stapel->redoText() : QString();
    return name.isEmpty() ? tr("Redo") : tr("Redo %1").arg(tr(name.toUtf8().constData()));
}

bool Verlauf::zuruecksetzbar() const
{
    // The clean index is -1 once the saved state can't be reached: saved after three steps, undone
    // to one, then a new step pushed, which drops the saved state from the stack.
    return m_stapel->cleanIndex() >= 0 && !m_stapel->isClean();
}

void Verlauf::rueckgaengig()
{
    laufBeenden();
    m_stapel->undo();
}

void Verlauf::wiederholen()
{
    laufBeenden();
    m_stapel->redo();
}

void Verlauf::zuruecksetzen()
{
    if (!zuruecksetzbar()) return;
    laufBeenden();
    const int sauber = m_stapel->cleanIndex();
    const int jetzt = m_stapel->index();
    QList<Schritt::Teil> teile;
    // Back over the steps since the clean state, or forward over those undone past it.
    if (sauber < jetzt) {
        // Command i leads from state i to i + 1. With the clean state at 2 and the index at 5,
        // commands 4, 3 and 2 are taken back in that order, each with its parts from last to
        // first, its direction turned and its versions swapped.
        for (int i = jetzt - 1; i >= sauber; --i) {
            const auto* schritt = static_cast<const Schritt*>(m_stapel->command(i));
            for (auto t = schritt->teile.crbegin(); t != schritt->teile.crend(); ++t)
                teile.append({t->wirkung, !t->umgekehrt, t->nachher, t->vorher});
        }
    } else {
        // With the index at 2 and the clean state at 4, commands 2 and 3 are done again as they
        // stand. The push below drops both from the stack, but their effects live on in `teile`.
        for (int i = jetzt; i < sauber; ++i)
            teile.append(static_cast<const Schritt*>(m_stapel->command(i))->teile);
    }
    // The push carries the parts out. The clean mark has to follow it, since pushing moves the
    // index away from the old clean state or discards that state.
    m_stapel->push(new Schritt(*this, tr("Revert"), std::move(teile), false));
    // The window shows what the file holds again.
    m_stapel->setClean();
}

void Verlauf::aufnehmen(const QString& name, std::shared_ptr<Wirkung> wirkung)
{
    laufBeenden();
    Schritt::Teil teil{std::move(wirkung)};
    // Each recorded step gives its field a fresh number from one common counter. A first change
    // may go from 0 to 1 and the next from 1 to 2; undoing the second brings back 1. Numbers mark
    // steps and not values, so setting the old value by hand in a new step does not make the field
    // untouched.
    if (const QString& feld = teil.wirkung->feld; !feld.isEmpty()) {
        teil.vorher = m_version.value(feld, 0);
        teil.nachher = ++m_zaehler;
        m_version.insert(feld, teil.nachher);
    }
    // Passed as already done, because the control shows the change before it is recorded.
    m_stapel->push(new Schritt(*this, name, {teil}, true));
}

void Verlauf::aufnehmen(const QString& name, std::function<void(bool)> anwenden, QWidget* ziel)
{
    aufnehmen(name, std::make_shared<Funktionswirkung>(std::move(anwenden), ziel));
}

void Verlauf::schrittAusfuehren(const Schritt& schritt, bool vor)
{
    // The setters fire the same signals as the player's own input; without this flag every undo
    // would record a new step.
    m_wendetAn = true;
    QWidget* ziel = nullptr;
    const auto ausfuehren = [&](const Schritt::Teil& teil) {
        Wirkung& wirkung = *teil.wirkung;
        // A normal part goes the way of the step. A turned one, as Revert makes them, goes against
        // it: doing Revert calls anwenden(false), undoing it anwenden(true).
        wirkung.anwenden(vor != teil.umgekehrt);
        if (!wirkung.feld.isEmpty()) {
            const quint64 version = vor ? teil.nachher : teil.vorher;
            // Version 0 is kept as a missing entry, the form in which a field without changes is
            // also held.
            if (version)
                m_version.insert(wirkung.feld, version);
            else
                m_version.remove(wirkung.feld);
            // The number shown equals the one the image holds, so the field is back at the stored
            // value and is marked untouched.
            if (version == m_imBild.value(wirkung.feld, 0)) {
                wirkung.unberuehrt();
                if (wirkung.steuerelement) Q_EMIT unberuehrtGeworden(wirkung.steuerelement);
            }
        }
        // The last part carried out that has a target decides where the focus goes; on undo that
        // is the earliest such part of the step.
        if (wirkung.ziel) ziel = wirkung.ziel;
    };
    if (vor)
        for (const Schritt::Teil& teil : schritt.teile)
            ausfuehren(teil);
    else
        for (auto teil = schritt.teile.crbegin(); teil != schritt.teile.crend(); ++teil)
            ausfuehren(*teil);
    m_wendetAn = false;
    if (ziel) {
        m_fenster->sichtbarMachen(ziel);
        ziel->setFocus(Qt::OtherFocusReason);
    }
}

// The positions keep entries of one list apart: the pattern "cars[].name" at position 3 gives
// "cars[].name#3". An empty key means that there is no field and no version.
QString Verlauf::schluessel(const Felder::Ort& ort) const
{
    if (ort.leer()) return {};
    QString schluessel = ort.muster;
    for (const int stelle : ort.stellen)
        schluessel += u'#' + QString::number(stelle);
    return schluessel;
}

QString Verlauf::schluessel(const QObject* steuerelement) const
{
    return schluessel(m_fenster->ort(steuerelement));
}

// Handlers bring their last seen value up to date before they ask this or return, so a change that
// is not recorded still counts as the "before" of the next one.
bool Verlauf::nimmtAuf() const
{
    return !m_wendetAn && !m_fuellt;
}

// Boxes, lists and option groups need handling of their own for typing runs, ticks and paired
// toggles; other controls are watched through the adapter's value alone.
void Verlauf::beobachten(Steueradapter* adapter)
{
    QObject* steuerelement = adapter->steuerelement();
    if (auto* box = qobject_cast<QLineEdit*>(steuerelement))
        boxBeobachten(box);
    else if (auto* liste = qobject_cast<QListWidget*>(steuerelement))
        listeBeobachten(liste);
    else if (auto* gruppe = qobject_cast<QButtonGroup*>(steuerelement))
        gruppeBeobachten(gruppe);
    else
        wertBeobachten(adapter);
}

void Verlauf::wertBeobachten(Steueradapter* adapter)
{
    m_werte.insert(adapter, adapter->wert());
    connect(adapter, &Steueradapter::geaendert, this, [this, adapter] { wertwechsel(adapter); });
    // leeren() calls wert() on the keys of m_werte, so an adapter must leave the hash when it is
    // destroyed.
    connect(adapter, &QObject::destroyed, this, [this, adapter] { m_werte.remove(adapter); });
}

void Verlauf::wertwechsel(Steueradapter* adapter)
{
    const QVariant nachher = adapter->wert();
    const QVariant vorher = std::exchange(m_werte[adapter], nachher);
    // A signal that brings no new value makes no step.
    if (vorher == nachher || !nimmtAuf()) return;
    const Felder::Ort ort = m_fenster->ort(adapter->steuerelement());
    auto wirkung = std::make_shared<Wertwirkung>(adapter, vorher, nachher);
    wirkung->feld = schluessel(ort);
    aufnehmen(ort.leer() ? adapter->steuerelement()->objectName() : schrittname(ort.muster),
              wirkung);
}

void Verlauf::boxBeobachten(QLineEdit* box)
{
    m_texte.insert(box, box->text());
    // Qt tells of an edit before the change it makes.
    connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        // textEdited comes before textChanged, so getippt() still finds the old text here. Typing
        // 0 after "250" gives it "2500" from the box and "250" from m_texte; only then is "2500"
        // stored.
        m_texte.insert(box, text);
        // Taking the mark away lets it cover just the one change that follows the keystroke; a
        // later change without a keystroke counts as the window's own.
        if (std::exchange(m_getippt, nullptr) == box || m_wendetAn) return;
        // The window put another text into a box with a history (what its store made of the
        // typed text): a value of its own, which the steps' values are not.
        const QString feld = schluessel(box);
        // A field without an entry is at version 0 and stays there, so filling an unchanged box
        // does not make it look changed.
        if (m_version.contains(feld)) m_version.insert(feld, ++m_zaehler);
    });
    connect(box, &QLineEdit::textEdited, this, [this, box] { getippt(box); });
    box->installEventFilter(this);
}

void Verlauf::listeBeobachten(QListWidget* liste)
{
    const auto kreuze = [liste] {
        QList<bool> an;
        for (int i = 0; i < liste->count(); ++i)
            an << (liste->item(i)->checkState() == Qt::Checked);
        return an;
    };
    m_kreuze.insert(liste, kreuze());
    connect(liste, &QListWidget::currentRowChanged, this,
            [this, liste, zeile = liste->currentRow()](int neu) mutable {
                // The signal names only the new row, so the closure itself remembers the one
                // before.
                zeilenwechsel(liste, std::exchange(zeile, neu), neu);
            });
    connect(liste, &QListWidget::itemChanged, this,
            [this, liste](QListWidgetItem* e) { kreuzwechsel(liste, liste->row(e)); });
    // Rows come and go with the cars of a profile: their ticks with them, as they were made.
    connect(liste->model(), &QAbstractItemModel::rowsInserted, this,
            [this, liste](const QModelIndex&, int erste, int letzte) {
                // Keeps the tick list in line with the rows. Inserting rows 1 to 2 into three
                // known ticks moves the old second and third to places 3 and 4; otherwise
                // kreuzwechsel() would compare a row with another row's tick.
                QList<bool>& an = m_kreuze[liste];
                for (int i = erste; i <= letzte; ++i)
                    an.insert(std::min<qsizetype>(i, an.size()),
                              liste->item(i)->checkState() == Qt::Checked);
            });
    connect(liste->model(), &QAbstractItemModel::rowsRemoved, this,
            [this, liste](const QModelIndex&, int erste, int letzte) {
                // The range is cut to the ticks known: of five, removing rows 3 to 4 takes min(4,
                // 4) - 3 + 1 = 2.
                QList<bool>& an = m_kreuze[liste];
                if (erste < an.size())
                    an.remove(erste, std::min<qsizetype>(letzte, an.size() - 1) - erste + 1);
            });
    connect(liste->model(), &QAbstractItemModel::modelReset, this,
            [this, liste, kreuze] { m_kreuze.insert(liste, kreuze()); });
}

void Verlauf::gruppeBeobachten(QButtonGroup* gruppe)
{
    m_knoepfe.insert(gruppe, gruppe->checkedId());
    connect(gruppe, &QButtonGroup::idToggled, this,
            [this, gruppe](int id, bool an) { knopfwechsel(gruppe, id, an); });
}

// Copies one field's shown version to the image's side. A field without a version loses its entry
// there too, so that both sides read as 0.
void Verlauf::gleichstand(const QObject* steuerelement)
{
    const QString feld = schluessel(steuerelement);
    if (feld.isEmpty()) return;
    if (const auto version = m_version.constFind(feld); version != m_version.cend())
        m_imBild.insert(feld, *version);
    else
        m_imBild.remove(feld);
}

void Verlauf::leeren()
{
    m_stapel->clear();
    m_lauf = nullptr;
    m_version.clear();
    m_imBild.clear();
    // Read afresh, so that the next change starts from what the filled window shows, even where
    // filling sent no signal. Texts and ticks are kept current by their own handlers.
    for (auto it = m_knoepfe.begin(); it != m_knoepfe.end(); ++it)
        it.value() = it.key()->checkedId();
    for (auto it = m_werte.begin(); it != m_werte.end(); ++it)
        it.value() = it.key()->wert();
    Q_EMIT geaendert();
}

void Verlauf::imBildGespeichert()
{
    // The stack's clean mark stays where it is, since the file has not been written yet.
    m_imBild = m_version;
}

void Verlauf::gespeichert()
{
    // An open run grows without a push. If it stayed open across a save, the next keystroke would
    // alter the saved step and the stack would still report a clean state.
    laufBeenden();
    m_imBild = m_version;
    m_stapel->setClean();
    Q_EMIT geaendert();
}

void Verlauf::laufBeenden()
{
    // The step itself stays on the stack; m_lauf only points into an effect the stack's step owns,
    // and so must never outlast a move of the stack.
    m_lauf = nullptr;
}

void Verlauf::getippt(QLineEdit* box)
{
    // Set even while a step is being applied, so that the textChanged which follows finds its mark
    // and clears it.
    m_getippt = box;
    if (m_wendetAn) return;
    const QString nachher = box->text();
    const QString vorher = m_texte.value(box);
    const Felder::Ort ort = m_fenster->ort(box);
    if (m_lauf && m_lauf->setzt(box, ort)) {
        // Typing "1", "12", "123" in one run makes a single step with a single version; only its
        // final text moves on.
        m_lauf->nachher = nachher;
        return;
    }
    auto wirkung = std::make_shared<Boxwirkung>(*this, box, ort, vorher, nachher);
    wirkung->feld = schluessel(ort);
    // A box that shows no field is named as the player reads it, never by its inner name.
    aufnehmen(ort.leer() ? Felder::beschriftung(*box) : schrittname(ort.muster), wirkung);
    // Must come after aufnehmen(): the push changes the index, and the handler of indexChanged
    // clears m_lauf. Set earlier, it would be lost and each keystroke would become a step.
    m_lauf = wirkung.get();
}

void Verlauf::zeilenwechsel(QListWidget* liste, int vorher, int nachher)
{
    if (!nimmtAuf() || vorher == nachher) return;
    const Felder::Ort ort = m_fenster->ort(liste);
    const Felder::Beschreibung* beschreibung = m_fenster->beschreibung();
    const Felder::Feld* feld = beschreibung ? beschreibung->feld(ort.muster) : nullptr;
    // The current row of a list of tick boxes only says which entry the next command takes.
    if (!feld || feld->typ == Felder::Typ::Wahrheit) return;
    auto wirkung = std::make_shared<Zeilenwirkung>(liste, vorher, nachher);
    wirkung->feld = schluessel(ort);
    aufnehmen(schrittname(ort.muster), wirkung);
}

void Verlauf::kreuzwechsel(QListWidget* liste, int zeile)
{
    QList<bool>& kreuze = m_kreuze[liste];
    QListWidgetItem* eintrag = liste->item(zeile);
    // Covers an item no longer in the list, whose row is -1, and a row whose tick has not been
    // noted yet.
    if (!eintrag || zeile >= kreuze.size()) return;
    const bool an = eintrag->checkState() == Qt::Checked;
    // A renamed entry changes too, and keeps its tick.
    if (std::exchange(kreuze[zeile], an) == an || !nimmtAuf()) return;
    Felder::Ort ort = m_fenster->ort(liste);
    if (ort.leer()) return;
    // The list has one place for all its rows; with the row as position, each tick gets a version
    // of its own.
    ort.stellen = {zeile};
    auto wirkung = std::make_shared<Kreuzwirkung>(liste, zeile, an);
    wirkung->feld = schluessel(ort);
    aufnehmen((an ? tr("Tick %1") : tr("Untick %1")).arg(eintrag->text()), wirkung);
}

void Verlauf::knopfwechsel(QButtonGroup* gruppe, int id, bool an)
{
    int& gewaehlt = m_knoepfe[gruppe];
    // Of a change of option, the newly set button tells it all.
    if (!an) {
        // A switch from option 1 to 2 sends "1 off" and then "2 on". While recording, the first
        // must leave the 1 in place, as the second reads it below as the old choice. When nothing
        // is recorded, all options may go off with no "on" to follow, so the group is asked
        // itself.
        if (nimmtAuf()) return;
        gewaehlt = gruppe->checkedId();
        return;
    }
    const int vorher = std::exchange(gewaehlt, id);
    if (vorher == id || !nimmtAuf()) return;
    const Felder::Ort ort = m_fenster->ort(gruppe);
    if (ort.leer()) return;
    auto wirkung = std::make_shared<Knopfwirkung>(gruppe, vorher, id);
    wirkung->feld = schluessel(ort);
    aufnehmen(schrittname(ort.muster), wirkung);
}

bool Verlauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* box = qobject_cast<QLineEdit*>(objekt);
    if (!box) return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        // The box's own undo knows only its last keystrokes: the window's takes the whole run
        // back, and everything before it.
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->matches(QKeySequence::Undo)) {
            rueckgaengig();
            // Returning true keeps the key from the box, whose own undo would otherwise change the
            // text as well.
            return true;
        }
        if (taste->matches(QKeySequence::Redo)) {
            wiederholen();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // The event is still passed on, as the box needs it for its own handling.
        laufBeenden();
        break;
    case QEvent::ContextMenu:
        kontextmenue(box, static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Verlauf::kontextmenue(QLineEdit* box, const QPoint& wo)
{
    // The caller owns the menu Qt creates; exec() below returns only when it has closed, so it can
    // be freed at the end of this method.
    const std::unique_ptr<QMenu> menue(box->createStandardContextMenu());
    const QList<QAction*> eintraege = menue->actions();
    // Qt names them from 6.5 on; before, an editable box's menu starts with them.
    const auto benannt = [&](const char* name) -> QAction* {
        for (QAction* eintrag : eintraege)
            if (eintrag->objectName() == QLatin1String(name)) return eintrag;
        return nullptr;
    };
    QAction* rueckgaengigEintrag = benannt("edit-undo");
    QAction* wiederholenEintrag = benannt("edit-redo");
    // A read-only box has no undo entries in its menu, so its first two must not be taken for
    // them.
    if (!rueckgaengigEintrag && !box->isReadOnly() && eintraege.size() > 1) {
        rueckgaengigEintrag = eintraege[0];
        wiederholenEintrag = eintraege[1];
    }
    for (QAction* eintrag : {rueckgaengigEintrag, wiederholenEintrag}) {
        if (!eintrag) continue;
        const bool zurueck = eintrag == rueckgaengigEintrag;
        // Cuts the entry off from the box, so that a click runs the window's history and not the
        // box's undo too. Whether it is enabled has to follow the same history.
        disconnect(eintrag, &QAction::triggered, box, nullptr);
        eintrag->setEnabled(zurueck ? m_stapel->canUndo() : m_stapel->canRedo());
        connect(eintrag, &QAction::triggered, this,
                zurueck ? &Verlauf::rueckgaengig : &Verlauf::wiederholen);
    }
    menue->exec(wo);
}
