/*
 * Shows the fields of the open replay in boxes, a list and two option buttons, and writes the
 * edited ones back. fuellen() checks the length and then fills the controls, giving the field
 * table m_felder each box together with its file offset. speichern() asks the same table what the
 * user edited and passes only that to the writers of Replaylayout, so an untouched field keeps its
 * bytes. A box writer returns the text its box then shows, and no input makes speichern() fail.
 * ort() leads from a control to its key in the description.
 */
#include "replay/Replay.h"

#include "base/Feldtabelle.h"
#include "game/Streckenliste.h"
#include "replay/Replaylayout.h"
#include "replay/Rpl.h"
#include "ui_Replay.h"

namespace {

constexpr int Breite = 9200;
constexpr int Hoehe = 4425;

// setText would also reset the cursor and the undo history of a box that keeps its text.
void zeigen(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}

} // namespace

namespace RL = Replaylayout;

Replay::Replay(QWidget* parent)
    : Editorfenster(parent), ui(std::make_unique<Ui::Replay>()), m_felder(new Feldtabelle(this))
{
    ui->setupUi(this);
    // The names go in before the table watches the list, so that adding them is not taken for an
    // edit. The text boxes need no beobachten() here; they reach the table through its zeigen().
    streckenFuellen();
    m_felder->beobachten(ui->List1);
    m_felder->beobachten(ui->Richtung);
}

Replay::~Replay() = default;

std::array<Replay::Zeile, 8> Replay::zeilen() const
{
    // Each row follows the member order of Zeile: holder, car, minutes, seconds, hundredths. The
    // box numbers run upwards in the first row but downwards in the other seven: position 3 has
    // its holder in Text15 and its hundredths in Text11.
    return {{
        {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5},
        {ui->Text10, ui->Text9, ui->Text8, ui->Text7, ui->Text6},
        {ui->Text15, ui->Text14, ui->Text13, ui->Text12, ui->Text11},
        {ui->Text20, ui->Text19, ui->Text18, ui->Text17, ui->Text16},
        {ui->Text25, ui->Text24, ui->Text23, ui->Text22, ui->Text21},
        {ui->Text30, ui->Text29, ui->Text28, ui->Text27, ui->Text26},
        {ui->Text35, ui->Text34, ui->Text33, ui->Text32, ui->Text31},
        {ui->Text40, ui->Text39, ui->Text38, ui->Text37, ui->Text36},
    }};
}

std::array<QLineEdit*, 4> Replay::tuningboxen() const
{
    return {ui->Text41, ui->Text42, ui->Text43, ui->Text44};
}

QSize Replay::aussenGroesse() const
{
    return {Breite, Hoehe};
}

// Adds the tracks by ascending rplPosition, whatever their order in Streckenliste(). Showing and
// storing the track use the list row as that position, so the positions must run from 0 without
// gaps or duplicates; a gap would shift every later row.
void Replay::streckenFuellen()
{
    for (int position = 0; position < int(Streckenliste().size()); ++position)
        for (const Strecke& s : Streckenliste())
            if (s.rplPosition == position) ui->List1->addItem(s.name);
}

QString Replay::ablehnungsgrund() const
{
    return RL::grund();
}

Ergebnis<> Replay::fuellen()
{
    // A refused image returns before any control is touched, and the readers below rely on the
    // length checked here.
    if (Ergebnis<> geprueft = RL::pruefen(); !geprueft) return geprueft;
    {
        Feldtabelle::Fuellung fuellung(*m_felder);
        texteZeigen();
        zeitenZeigen();
        streckeZeigen(RL::strecke());
        zahlenZeigen();
        richtungZeigen();
    }
    // Comes after the block, so the Fuellung object is already destroyed when the changed state is
    // reset.
    geaendertZuruecksetzen();
    return {};
}

void Replay::texteZeigen()
{
    m_felder->zeigen(ui->tName, RL::fahrer(), RL::FahrerOffset);
    m_felder->zeigen(ui->tAuto, RL::autoname(), RL::AutoOffset);
    const auto zeilen = this->zeilen();
    for (int k = 1; k <= RL::Positionen; ++k) {
        m_felder->zeigen(zeilen[k - 1].halter, RL::halterName(k), RL::halter(k));
        m_felder->zeigen(zeilen[k - 1].autoname, RL::rekordautoName(k), RL::rekordauto(k));
    }
}

// The three boxes of a time are given the same offset, because together they show one stored
// value. The times shown come from the first table only; the second is written but not read here.
void Replay::zeitenZeigen()
{
    const auto zeilen = this->zeilen();
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeittexte t = RL::zeit(k);
        const qint64 p = RL::ersteZeit(k);
        m_felder->zeigen(zeilen[k - 1].minuten, t.minuten, p);
        m_felder->zeigen(zeilen[k - 1].sekunden, t.sekunden, p);
        m_felder->zeigen(zeilen[k - 1].hundertstel, t.hundertstel, p);
    }
}

void Replay::zahlenZeigen()
{
    m_felder->zeigen(ui->tRunden, QString::number(RL::runden()), RL::RundenOffset);
    const auto tuning = tuningboxen();
    for (int i = 0; i < int(tuning.size()); ++i)
        m_felder->zeigen(tuning[i], QString::number(RL::tuning(i)), RL::TuningOffsets.at(i));
}

void Replay::streckeZeigen(int position)
{
    // Set through the view, not setCurrentRow: a list whose current row was not set so makes its
    // first row current when tabbed into, and that would count as the user's pick.
    ui->List1->setCurrentIndex(ui->List1->model()->index(position, 0));
    // item() gives null for a row the list does not have, and then there is nothing to scroll to.
    if (QListWidgetItem* eintrag = ui->List1->item(position)) ui->List1->scrollToItem(eintrag);
}

void Replay::richtungZeigen()
{
    // An exclusive group would keep one button checked; a stored value of neither shows neither.
    ui->Richtung->setExclusive(false);
    ui->Option1->setChecked(RL::richtung() == RL::Richtung::Vorwaerts);
    ui->Option2->setChecked(RL::richtung() == RL::Richtung::Rueckwaerts);
    // Exclusive again, so that the user's click on one button releases the other.
    ui->Richtung->setExclusive(true);
}

int Replay::gewaehlteStrecke() const
{
    // Asks for the selection and not for the current row, since a list can have a current row
    // while nothing is selected.
    const auto gewaehlt = ui->List1->selectedItems();
    return gewaehlt.isEmpty() ? -1 : ui->List1->row(gewaehlt.first());
}

void Replay::speichernWennBearbeitet(QLineEdit* box,
                                     const std::function<QString(const QString&)>& schreiben)
{
    // The box takes over the text the writer returns: laps typed as "abc" are stored as 1, and the
    // box then reads "1".
    if (m_felder->bearbeitet(box)) zeigen(box, schreiben(box->text()));
}

Speicherergebnis Replay::speichern()
{
    const auto zeilen = this->zeilen();
    for (int k = 1; k <= RL::Positionen; ++k)
        speichernWennBearbeitet(zeilen[k - 1].halter,
                                [k](const QString& t) { return RL::halterSchreiben(k, t); });
    for (int k = 1; k <= RL::Positionen; ++k)
        speichernWennBearbeitet(zeilen[k - 1].autoname,
                                [k](const QString& t) { return RL::rekordautoSchreiben(k, t); });
    zeitenSpeichern();
    if (m_felder->bearbeitet(ui->List1)) RL::streckeSchreiben(gewaehlteStrecke());
    speichernWennBearbeitet(ui->tRunden, RL::rundenSchreiben);
    speichernWennBearbeitet(ui->tName, RL::fahrerSchreiben);
    speichernWennBearbeitet(ui->tAuto, RL::autonameSchreiben);
    const auto tuning = tuningboxen();
    for (int i = 0; i < int(tuning.size()); ++i)
        speichernWennBearbeitet(tuning[i],
                                [i](const QString& t) { return RL::tuningSchreiben(i, t); });
    richtungSpeichern();
    return Speicherergebnis::gespeichert();
}

// Only the times the user edited are written, into both tables; the boxes then show what the
// writer made of them ("00" for what is no time part).
void Replay::zeitenSpeichern()
{
    const auto zeilen = this->zeilen();
    RL::Zeiteingaben eingaben;
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeile& z = zeilen[k - 1];
        // One edited part is enough to store the whole time, as the three parts form one value. If
        // only the seconds were changed, minutes and hundredths go along as shown. A position with
        // no edited part stays empty in eingaben, and the writer skips it.
        if (m_felder->bearbeitet(z.minuten) || m_felder->bearbeitet(z.sekunden) ||
            m_felder->bearbeitet(z.hundertstel))
            eingaben[k - 1] =
                Zeittexte{z.minuten->text(), z.sekunden->text(), z.hundertstel->text()};
    }
    const RL::Zeiteingaben zeiten = RL::zeitenSchreiben(eingaben);
    for (int k = 1; k <= RL::Positionen; ++k) {
        const Zeile& z = zeilen[k - 1];
        // An empty entry means the time was not written; its boxes get their own text back, which
        // zeigen() leaves alone.
        const Zeittexte gezeigt = zeiten[k - 1].value_or(
            Zeittexte{z.minuten->text(), z.sekunden->text(), z.hundertstel->text()});
        zeigen(z.minuten, gezeigt.minuten);
        zeigen(z.sekunden, gezeigt.sekunden);
        zeigen(z.hundertstel, gezeigt.hundertstel);
    }
}

// The direction is written once the user chose one; left alone it keeps its four bytes, a
// value that is neither direction included, and the buttons show it as read.
void Replay::richtungSpeichern()
{
    if (!m_felder->bearbeitet(ui->Richtung)) return;
    // The buttons exclude each other, so once the user has chosen, Option2 alone tells the
    // direction.
    RL::richtungSchreiben(ui->Option2->isChecked());
}

const Felder::Beschreibung* Replay::beschreibung() const
{
    return &RplBeschreibung();
}

Felder::Ort Replay::ort(const QObject* steuerelement) const
{
    // The record index counts from 0 here, unlike the positions given to Replaylayout: Text15
    // belongs to records[].holder with index 2.
    const auto feld = [](const char* schluessel, Felder::Stellen stellen = {}) {
        return Felder::Ort{QLatin1String(schluessel), std::move(stellen)};
    };
    if (steuerelement == ui->tName) return feld("driver");
    if (steuerelement == ui->tAuto) return feld("car");
    if (steuerelement == ui->tRunden) return feld("laps");
    if (steuerelement == ui->List1) return feld("track");
    // The button group stands for the direction. Option1 or Option2 passed by itself matches
    // nothing and gives the empty Ort.
    if (steuerelement == ui->Richtung) return feld("direction");
    // Must keep the order of tuningboxen(): Text41 is holdsRoadFront and Text44 is
    // tirePressureBack.
    static const char* const tuning[] = {"holdsRoadFront", "holdsRoadBack", "tirePressureFront",
                                         "tirePressureBack"};
    const auto tuningboxen = this->tuningboxen();
    for (int i = 0; i < int(tuningboxen.size()); ++i)
        if (steuerelement == tuningboxen[i]) return feld(tuning[i]);
    const auto zeilen = this->zeilen();
    for (int k = 0; k < int(zeilen.size()); ++k) {
        const Zeile& z = zeilen[k];
        if (steuerelement == z.halter) return feld("records[].holder", {k});
        if (steuerelement == z.autoname) return feld("records[].car", {k});
        if (steuerelement == z.minuten) return feld("records[].minutes", {k});
        if (steuerelement == z.sekunden) return feld("records[].seconds", {k});
        if (steuerelement == z.hundertstel) return feld("records[].hundredths", {k});
    }
    return {};
}

void Replay::uebersetzen()
{
    // The track names were added at run time by streckenFuellen(), so they are not among the texts
    // set here.
    ui->retranslateUi(this);
}
