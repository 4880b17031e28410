/*
 * Gives editor windows their common behaviour: a window is filled before it is handed out, linked
 * to its own history, tracked as changed or unchanged, and relabelled when the language changes.
 * Filling, captions and the field description are asked of the window itself through methods this
 * code only calls. The changed state passes through one setter, which announces it by signal.
 */
#include "base/Editorfenster.h"

#include "base/Einheiten.h"
#include "base/Feldtabelle.h"
#include "base/Meldung.h"
#include "base/Verlauf.h"

#include <QEvent>

Editorfenster::Editorfenster(QWidget* parent) : QWidget(parent), m_verlauf(new Verlauf(this)) {}

Editorfenster::~Editorfenster() = default;

std::unique_ptr<Editorfenster> Editorfenster::oeffnen(std::unique_ptr<Editorfenster> neu,
                                                      const QString& titel, QWidget* besitzer,
                                                      const QString& pfad)
{
    neu->setWindowTitle(titel);
    if (const Ergebnis<> gefuellt = neu->fuellen(); !gefuellt) {
        // A refused file shows nothing of itself, and Save finds no window to store.
        const QString grund = neu->ablehnungsgrund();
        neu.reset();
        // The window is gone by now, so the message uses only the error and the reason taken from
        // it beforehand.
        Meldung::zeigen(besitzer, gefuellt.error(), QString(),
                        pfad.isEmpty() ? QString() : Meldung::dateiUndGrund(pfad, grund));
        return nullptr;
    }
    // Emptied only after filling has succeeded, so the history starts from the loaded values.
    neu->verlauf()->leeren();
    return neu;
}

void Editorfenster::anschliessen(Feldtabelle& tabelle)
{
    connect(&tabelle, &Feldtabelle::beobachtet, m_verlauf, &Verlauf::beobachten);
    connect(&tabelle, &Feldtabelle::gleichstand, m_verlauf, &Verlauf::gleichstand);
    connect(&tabelle, &Feldtabelle::fuellungGeaendert, m_verlauf, &Verlauf::fuellungSetzen);
    // The one link in the other direction: the history tells the table, while the three above
    // report from the table to the history.
    connect(m_verlauf, &Verlauf::unberuehrtGeworden, &tabelle, &Feldtabelle::unberuehrt);
}

QSize Editorfenster::bildschirmgroesse() const
{
    const QSize groesse = aussenGroesse();
    return Einheiten::groesse(groesse.width(), groesse.height());
}

void Editorfenster::gezeigt(QWidget* besitzer)
{
    if (const auto meldung = angezeigt()) Meldung::zeigen(besitzer, *meldung);
}

void Editorfenster::geschrieben(const QString& pfad)
{
    Q_UNUSED(pfad);
    geaendertZuruecksetzen();
}

void Editorfenster::alsGeaendertMarkieren()
{
    geaendertSetzen(true);
}

void Editorfenster::geaendertZuruecksetzen()
{
    geaendertSetzen(false);
}

void Editorfenster::geaendertSetzen(bool geaendert)
{
    // Only a switch is announced: several edits in a row emit the signal once, and resetting an
    // unchanged window emits nothing.
    if (geaendert == m_geaendert) return;
    m_geaendert = geaendert;
    Q_EMIT geaendertGemeldet(geaendert);
}

Felder::Ort Editorfenster::ort(const QObject* steuerelement) const
{
    Q_UNUSED(steuerelement);
    return {};
}

void Editorfenster::unberuehrtGesetzt(const Felder::Ort& ort)
{
    Q_UNUSED(ort);
}

void Editorfenster::sichtbarMachen(QWidget* steuerelement)
{
    Q_UNUSED(steuerelement);
}

void Editorfenster::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange) {
        uebersetzen();
        // Comes after uebersetzen, so a caption from the description wins where both set one. A
        // window without a description keeps what uebersetzen gave it.
        if (const Felder::Beschreibung* b = beschreibung()) Felder::beschriften(*this, *b);
    }
    QWidget::changeEvent(ereignis);
}

QString Editorfenster::meldungMitBeschriftung(const Speicherergebnis& ergebnis) const
{
    return ergebnis.meldungMit([this](const QString& box) {
        // The box is looked up by object name among all descendants; if there is no such control,
        // the message shows the bare name.
        const QWidget* steuerelement = findChild<QWidget*>(box);
        return steuerelement ? Felder::beschriftung(*steuerelement) : box;
    });
}
