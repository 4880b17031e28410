#include "driving/SIMs.h"

#include "base/Einheiten.h"
#include "base/Farben.h"
#include "base/Feldtabelle.h"
#include "base/Fokus.h"
#include "base/Zahltext.h"
#include "driving/Sim.h"
#include "ui_SIMs.h"

#include <QKeyEvent>
#include <QMdiSubWindow>

#include <cmath>

namespace {

constexpr int Frame1Oben = 120;
constexpr int Frame1Hoehe = 12800;
constexpr int Zeilenschritt = 300; // layout units the content moves per step of ScrollGanz
constexpr int SichtbareWerte = 4;
constexpr int Segmente = SimDatei::Beschleunigungswerte - 1;

// Whole numbers of the window's arithmetic: halves to the even one.
int gerundet(double wert)
{
    return int(std::nearbyint(wert));
}

} // namespace

SIMs::SIMs(QWidget* parent)
    : Editorfenster(parent), ui(std::make_unique<Ui::SIMs>()), m_felder(new Feldtabelle(this))
{
    Einheiten::formLaden(*ui, this);
    for (int k = 0; k < SichtbareWerte; ++k)
        connect(besch(k), &QLineEdit::textChanged, this, &SIMs::Beschleunigung_geaendert);
    // Both bars act once the thumb is let go (their forms turn tracking off): a drag through
    // the curve or the window pages once, not at every value passed on the way.
    connect(ui->ScrollBeschl, &QScrollBar::valueChanged, this, &SIMs::ScrollBeschl_Change);
    connect(ui->ScrollGanz, &QScrollBar::valueChanged, this, &SIMs::ScrollGanz_Change);
    // Neither scroll bar keeps the keyboard focus; both stay usable with the mouse.
    Fokus::umleiten(ui->ScrollGanz, ui->Focuskrieger);
    Fokus::umleiten(ui->ScrollBeschl, ui->Focuskrieger);
    Fokus::verbergen(ui->Focuskrieger);
    // The keyboard reaches what the bars do: the focused box comes into view, and the curve's
    // boxes page it.
    for (QLineEdit* box : ui->Frame1->findChildren<QLineEdit*>())
        box->installEventFilter(this);
    // The axis numbers, "RPM" and the ticks stand on the backdrop's white: drawn in the desktop's
    // text colour they vanished under a dark scheme.
    Farben::fest(ui->Picture1, Qt::white, Qt::black);
}

SIMs::~SIMs() = default;

QLineEdit* SIMs::besch(int k) const
{
    QLineEdit* const boxen[SichtbareWerte] = {ui->Besch1, ui->Besch2, ui->Besch3, ui->Besch4};
    return boxen[k];
}

std::array<SIMs::Zahlfeld, 14> SIMs::zahlfelder() const
{
    using namespace SimDatei;
    return {{{ui->GangR, uebersetzung(0)},
             {ui->GangN, uebersetzung(1)},
             {ui->Gang1, uebersetzung(2)},
             {ui->Gang2, uebersetzung(3)},
             {ui->Gang3, uebersetzung(4)},
             {ui->Gang4, uebersetzung(5)},
             {ui->Gang5, uebersetzung(6)},
             {ui->Gang6, uebersetzung(7)},
             {ui->UMinText, UMin},
             {ui->Text1, Masse},
             {ui->Text2, Lenkung},
             {ui->Text5, Reifenmasse},
             {ui->Text3, NeigungKurve},
             {ui->Text4, NeigungBremsen}}};
}

void SIMs::gaengeFreigeben(int anzahl)
{
    QLineEdit* const vorwaerts[] = {ui->Gang1, ui->Gang2, ui->Gang3,
                                    ui->Gang4, ui->Gang5, ui->Gang6};
    for (int gang = 1; gang <= 6; ++gang)
        vorwaerts[gang - 1]->setEnabled(anzahl >= gang);
}

bool SIMs::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* box = qobject_cast<QLineEdit*>(objekt);
    if (!box) return false;
    if (ereignis->type() == QEvent::FocusIn) sichtbarMachen(box);
    if (ereignis->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool kurvenbox =
        box == ui->Besch1 || box == ui->Besch2 || box == ui->Besch3 || box == ui->Besch4;
    if (!kurvenbox || taste->modifiers() != Qt::NoModifier) return false;
    if (taste->key() == Qt::Key_PageDown) {
        ui->ScrollBeschl->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    }
    if (taste->key() == Qt::Key_PageUp) {
        ui->ScrollBeschl->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    }
    return false;
}

QString SIMs::ablehnungsgrund() const
{
    return SimDatei::grund();
}

Ergebnis<> SIMs::fuellen()
{
    if (Ergebnis<> geprueft = SimDatei::pruefen(); !geprueft) return geprueft;
    Feldtabelle::Fuellung fuellung(*m_felder);
    const int anzahl = SimDatei::gangzahlLesen();
    gaengeFreigeben(anzahl);
    m_felder->zeigen(ui->GangZahl, QString::number(anzahl), SimDatei::Gangzahl);
    for (const Zahlfeld& feld : zahlfelder())
        m_felder->zeigen(feld.box, Zahltext::text(SimDatei::singleLesen(feld.offset).value_or(0)),
                         feld.offset);
    for (int i = 0; i < SimDatei::Beschleunigungswerte; ++i) {
        BeschlWert[i] = SimDatei::kurveLesen(i).value_or(0);
        BeschlText[i] = Zahltext::text(BeschlWert[i]);
    }
    m_beschlBearbeitet.fill(false);

    ui->ScrollGanz->setValue(0);
    ui->ScrollBeschl->setValue(0);
    ScrollBeschl_Change();
    Graph_zeichnen();
    geaendertZuruecksetzen();
    return {};
}

std::optional<QString> SIMs::angezeigt()
{
    // The first box of the tab order, not the hidden one created first, takes the keys.
    ui->GangZahl->setFocus();
    return std::nullopt;
}

Speicherergebnis SIMs::speichern()
{
    // Only what the user edited is stored: the rest keeps its bytes, bit for bit.
    // A box whose text is no storable value leaves its field as it is, and the others are
    // still stored.
    const std::optional<int> gaenge = m_felder->bearbeitet(ui->GangZahl)
                                          ? Zahltext::ganzzahl(ui->GangZahl->text())
                                          : std::nullopt;
    // A count the byte holds but this editor's reader refuses would make the file one it could
    // not open again: nothing is stored, and the user learns the range.
    if (gaenge && *gaenge > SimDatei::GroessteGangzahl && *gaenge <= 255)
        return Speicherergebnis::inBoxAbgelehnt(
            ui->GangZahl->objectName(),
            tr("the gear count must be from 0 to %1").arg(SimDatei::GroessteGangzahl));
    if (gaenge) SimDatei::gangzahlSchreiben(*gaenge);
    for (const Zahlfeld& feld : zahlfelder())
        if (m_felder->bearbeitet(feld.box))
            if (const auto wert = Zahltext::single(feld.box->text()))
                SimDatei::singleSchreiben(qint32(m_felder->offset(feld.box)), *wert);
    // The curve from its numbers, not its texts: a point whose text is no number keeps the
    // last number it had.
    for (int i = 0; i < SimDatei::Beschleunigungswerte; ++i)
        if (m_beschlBearbeitet[i]) SimDatei::kurveSchreiben(i, BeschlWert[i]);
    gespeichertZeigen();
    return QString();
}

void SIMs::gespeichertZeigen()
{
    // Every edited box shows what the image now holds, in the user's number format: a text
    // that was no number there (a "3.5" under German settings) shows the value that stayed.
    if (m_felder->bearbeitet(ui->GangZahl))
        m_felder->zeigen(ui->GangZahl, QString::number(SimDatei::gangzahlLesen()),
                         SimDatei::Gangzahl);
    for (const Zahlfeld& feld : zahlfelder())
        if (m_felder->bearbeitet(feld.box))
            m_felder->zeigen(feld.box,
                             Zahltext::text(SimDatei::singleLesen(feld.offset).value_or(0)),
                             feld.offset);
    for (int i = 0; i < SimDatei::Beschleunigungswerte; ++i)
        if (m_beschlBearbeitet[i]) BeschlText[i] = Zahltext::text(BeschlWert[i]);
    ScrollBeschl_Change();
}

void SIMs::ScrollBeschl_Change()
{
    const int v = ui->ScrollBeschl->value();
    // Paging fills the four boxes: their change stores nothing.
    const Feldtabelle::Fuellung fuellung(*m_felder);
    for (int k = 0; k < SichtbareWerte; ++k)
        m_felder->zeigen(besch(k), BeschlText[v + k]);
    drehzahlenBeschriften();
}

void SIMs::drehzahlenBeschriften()
{
    const int v = ui->ScrollBeschl->value();
    QLabel* const labels[SichtbareWerte] = {ui->UMin1, ui->UMin2, ui->UMin3, ui->UMin4};
    for (int k = 0; k < SichtbareWerte; ++k)
        labels[k]->setText(tr("%1 RPM:").arg(SimDatei::UMinJeWert * (v + k)));
}

void SIMs::uebersetzen()
{
    ui->retranslateUi(this);
    drehzahlenBeschriften();
}

void SIMs::Beschleunigung_geaendert()
{
    if (m_felder->fuellt()) return;
    const int v = ui->ScrollBeschl->value();
    for (int k = 0; k < SichtbareWerte; ++k) {
        if (m_felder->bearbeitet(besch(k))) m_beschlBearbeitet[v + k] = true;
        BeschlText[v + k] = besch(k)->text();
    }
    // A point the user has not edited keeps its number: its text may show fewer digits.
    for (int k = 0; k < SichtbareWerte; ++k)
        if (m_beschlBearbeitet[v + k])
            if (const auto wert = Zahltext::single(besch(k)->text())) BeschlWert[v + k] = *wert;
    Graph_zeichnen();
}

float SIMs::graphY(float wert)
{
    return float(2885.0 - double(wert) * 1.6666666);
}

void SIMs::Graph_zeichnen()
{
    Linie* const linien[Segmente] = {
        ui->Linie1,  ui->Linie2,  ui->Linie3,  ui->Linie4,  ui->Linie5,  ui->Linie6,  ui->Linie7,
        ui->Linie8,  ui->Linie9,  ui->Linie10, ui->Linie11, ui->Linie12, ui->Linie13, ui->Linie14,
        ui->Linie15, ui->Linie16, ui->Linie17, ui->Linie18, ui->Linie19, ui->Linie20, ui->Linie21};
    linien[0]->setY1(graphY(BeschlWert[0]));
    for (int k = 1; k <= Segmente; ++k)
        linien[k - 1]->setY2(graphY(BeschlWert[k]));
    for (int k = 2; k <= Segmente; ++k)
        linien[k - 1]->setY1(linien[k - 2]->y2());
}

void SIMs::ScrollGanz_Change()
{
    ui->Frame1->move(ui->Frame1->x(),
                     Einheiten::pixel(Frame1Oben) -
                         Einheiten::pixel(Zeilenschritt) * ui->ScrollGanz->value());
}

void SIMs::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    SIMs_Resize();
}

void SIMs::SIMs_Resize()
{
    // The rules are written for the window's outer size, frame and title included.
    const QWidget* aussen = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QSize pixel = (aussen ? aussen : this)->size();
    const QSize groesse(Einheiten::einheiten(pixel.width()), Einheiten::einheiten(pixel.height()));
    QScrollBar* bar = ui->ScrollGanz;

    // A window taller than the content leaves nothing to scroll; a negative range would
    // drag the bar's minimum below 0 with it.
    const int maximum = gerundet((Frame1Hoehe - (groesse.height() - 555)) / 300.0);
    bar->setMaximum(std::max(0, maximum));

    const int links = groesse.width() - 390;
    if (links >= 0) bar->move(Einheiten::pixel(links), 0);

    const int hoehe = groesse.height() - 405;
    if (hoehe > 0) bar->resize(bar->width(), Einheiten::pixel(hoehe));

    const int grosserSchritt = gerundet((Einheiten::einheiten(bar->height()) - 100) / 300.0);
    if (grosserSchritt > 0) bar->setPageStep(grosserSchritt);
}

const Felder::Beschreibung* SIMs::beschreibung() const
{
    return &SimBeschreibung();
}

Felder::Ort SIMs::ort(const QObject* steuerelement) const
{
    if (steuerelement == ui->GangZahl) return {QStringLiteral("gears")};
    for (int k = 0; k < SichtbareWerte; ++k)
        if (steuerelement == besch(k))
            return {QStringLiteral("acceleration[]"), {ui->ScrollBeschl->value() + k}};
    // In the order of zahlfelder().
    static const char* const schluessel[] = {
        "reverse", "neutral", "gear1", "gear2",    "gear3",    "gear4",     "gear5",
        "gear6",   "maxRpm",  "mass",  "steering", "tireMass", "tiltCurve", "tiltBraking"};
    const auto felder = zahlfelder();
    for (int i = 0; i < int(felder.size()); ++i)
        if (steuerelement == felder[i].box) return {QLatin1String(schluessel[i])};
    return {};
}

void SIMs::unberuehrtGesetzt(const Felder::Ort& ort)
{
    if (ort.muster != QLatin1String("acceleration[]") || ort.stellen.isEmpty()) return;
    // The point keeps its stored number again, digits its text does not show included.
    const int punkt = ort.stellen[0];
    m_beschlBearbeitet[punkt] = false;
    BeschlWert[punkt] = SimDatei::kurveLesen(punkt).value_or(0);
    Graph_zeichnen();
}

void SIMs::sichtbarMachen(QWidget* steuerelement)
{
    if (!steuerelement || !ui->Frame1->isAncestorOf(steuerelement)) return;
    // The content moves by whole steps of ScrollGanz; the box's rows must lie inside the window.
    const int schritt = Einheiten::pixel(Zeilenschritt);
    const int oben = Einheiten::pixel(Frame1Oben) + steuerelement->mapTo(ui->Frame1, QPoint()).y();
    const int unten = oben + steuerelement->height();
    QScrollBar* bar = ui->ScrollGanz;
    int wert = bar->value();
    if (oben - schritt * wert < 0) wert = oben / schritt;
    if (unten - schritt * wert > height()) wert = (unten - height() + schritt - 1) / schritt;
    bar->setValue(std::clamp(wert, bar->minimum(), bar->maximum()));
}
