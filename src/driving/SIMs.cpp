#include "driving/SIMs.h"

#include "base/Daten.h"
#include "base/Einheiten.h"
#include "base/Meldung.h"
#include "base/Zahltext.h"
#include "driving/Sim.h"
#include "driving/Umwandeln.h"
#include "ui_SIMs.h"

#include <QEvent>
#include <QMdiSubWindow>

#include <cmath>

using namespace Daten;

std::array<float, SimDatei::Beschleunigungswerte> SIMs::BeschlWert{};
std::array<QString, SimDatei::Beschleunigungswerte> SIMs::BeschlText;
qint16 SIMs::wirdGefuellt = Falsch;

namespace {

constexpr int EinheitenJePixel = 15;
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

// The test has made sure every field lies inside the file.
float single(qint32 offset)
{
    return BytesZuSingle(offset).value_or(0.0f);
}

} // namespace

SIMs::SIMs(QWidget* parent) : Editorfenster(parent), ui(std::make_unique<Ui::SIMs>())
{
    ui->setupUi(this);
    m_felder = {
        {ui->GangR, SimDatei::uebersetzung(0), {}}, {ui->GangN, SimDatei::uebersetzung(1), {}},
        {ui->Gang1, SimDatei::uebersetzung(2), {}}, {ui->Gang2, SimDatei::uebersetzung(3), {}},
        {ui->Gang3, SimDatei::uebersetzung(4), {}}, {ui->Gang4, SimDatei::uebersetzung(5), {}},
        {ui->Gang5, SimDatei::uebersetzung(6), {}}, {ui->Gang6, SimDatei::uebersetzung(7), {}},
        {ui->UMinText, SimDatei::UMin, {}},         {ui->Text1, SimDatei::Masse, {}},
        {ui->Text2, SimDatei::Lenkung, {}},         {ui->Text5, SimDatei::Reifenmasse, {}},
        {ui->Text3, SimDatei::NeigungKurve, {}},    {ui->Text4, SimDatei::NeigungBremsen, {}},
    };
    for (int k = 0; k < SichtbareWerte; ++k)
        connect(besch(k), &QLineEdit::textChanged, this, &SIMs::Beschleunigung_geaendert);
    connect(ui->ScrollBeschl, &QScrollBar::valueChanged, this, &SIMs::ScrollBeschl_Change);
    connect(ui->ScrollGanz, &QScrollBar::valueChanged, this, &SIMs::ScrollGanz_Change);
    // Neither scroll bar keeps the keyboard focus; both stay usable with the mouse.
    ui->ScrollGanz->installEventFilter(this);
    ui->ScrollBeschl->installEventFilter(this);
}

SIMs::~SIMs() = default;

QLineEdit* SIMs::besch(int k) const
{
    QLineEdit* const boxen[SichtbareWerte] = {ui->Besch1, ui->Besch2, ui->Besch3, ui->Besch4};
    return boxen[k];
}

void SIMs::beschriften()
{
    ui->FrameGangschaltung->setTitle(QStringLiteral("Gears"));
    ui->Label1->setText(QStringLiteral("Number of Gears:"));
    ui->Label2->setText(QStringLiteral("Ratio of gearing.) Reserve:"));
    ui->Label3->setText(QStringLiteral("Ratio of gearing.) Running idle:"));
    QLabel* const gaenge[] = {ui->Label4, ui->Label5, ui->Label6,
                              ui->Label7, ui->Label8, ui->Label9};
    for (int i = 0; i < 6; ++i)
        gaenge[i]->setText(QStringLiteral("Ratio of gearing %1. Gear:").arg(i + 1));
    ui->Frame2->setTitle(QStringLiteral("Engine"));
    ui->Label11->setText(QStringLiteral("Acceleration"));
    ui->Label12->setText(QStringLiteral("RPM"));
    ui->Label18->setText(QStringLiteral("Acceleration:"));
    ui->Label19->setText(QStringLiteral("Max. RPM:"));
    ui->Frame4->setTitle(QStringLiteral("Former"));
    ui->Label20->setText(QStringLiteral("Mass in kg:"));
    ui->Label21->setText(QStringLiteral("Steering:"));
    ui->Label24->setText(QStringLiteral("Mass of Tires:"));
    ui->Label22->setText(QStringLiteral("Declivity during a curve:"));
    ui->Label23->setText(QStringLiteral("Declivity during braking/accelerating:"));
}

void SIMs::gaengeFreigeben(int anzahl)
{
    QLineEdit* const vorwaerts[] = {ui->Gang1, ui->Gang2, ui->Gang3,
                                    ui->Gang4, ui->Gang5, ui->Gang6};
    for (int gang = 1; gang <= 6; ++gang)
        vorwaerts[gang - 1]->setEnabled(anzahl >= gang);
}

std::optional<QString> SIMs::fuellen()
{
    if (!SimDatei::brauchbar()) return SimDatei::ablehnung();
    beschriften();
    const int anzahl = Puffer[SimDatei::Gangzahl];
    gaengeFreigeben(anzahl);
    ui->GangZahl->setText(QString::number(anzahl));

    const auto fuellen = [this](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) {
            Feld& feld = m_felder[i];
            feld.gespeichert = Zahltext::text(single(feld.offset));
            feld.box->setText(feld.gespeichert);
        }
    };
    fuellen(0, SimDatei::Uebersetzungen);
    for (int i = 0; i < SimDatei::Beschleunigungswerte; ++i) {
        BeschlWert[i] = single(SimDatei::beschleunigung(i));
        BeschlText[i] = Zahltext::text(BeschlWert[i]);
    }
    fuellen(SimDatei::Uebersetzungen, m_felder.size());

    ui->ScrollBeschl->setValue(0);
    ScrollBeschl_Change();
    Graph_zeichnen();
    return std::nullopt;
}

std::optional<QString> SIMs::angezeigt()
{
    // The first box of the tab order, not the hidden one created first, takes the keys.
    ui->GangZahl->setFocus();
    return std::nullopt;
}

Speicherergebnis SIMs::speichern()
{
    if (const auto anzahl = Zahltext::ganzzahl(ui->GangZahl->text());
        anzahl && *anzahl >= 0 && *anzahl <= 255 && imBild(SimDatei::Gangzahl, 1))
        Puffer[SimDatei::Gangzahl] = static_cast<unsigned char>(*anzahl);

    const auto schreiben = [this](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) {
            Feld& feld = m_felder[i];
            const QString text = feld.box->text();
            if (text == feld.gespeichert) continue;
            const auto wert = Zahltext::single(text);
            if (wert && SingleZuBytes(*wert, feld.offset)) feld.gespeichert = text;
        }
    };
    schreiben(0, SimDatei::Uebersetzungen);
    for (int i = 0; i < SimDatei::Beschleunigungswerte; ++i)
        SingleZuBytes(BeschlWert[i], SimDatei::beschleunigung(i));
    schreiben(SimDatei::Uebersetzungen, m_felder.size());
    Err.loeschen();
    return Speicherergebnis::gespeichert();
}

void SIMs::ScrollBeschl_Change()
{
    const int v = ui->ScrollBeschl->value();
    QLabel* const labels[SichtbareWerte] = {ui->UMin1, ui->UMin2, ui->UMin3, ui->UMin4};
    wirdGefuellt = Wahr;
    for (int k = 0; k < SichtbareWerte; ++k) {
        labels[k]->setText(QString::number(SimDatei::UMinJeWert * (v + k)) +
                           QStringLiteral(" RPM:"));
        besch(k)->setText(BeschlText[v + k]);
    }
    wirdGefuellt = Falsch;
}

void SIMs::Beschleunigung_geaendert()
{
    if (wirdGefuellt) return;
    const int v = ui->ScrollBeschl->value();
    for (int k = 0; k < SichtbareWerte; ++k)
        BeschlText[v + k] = besch(k)->text();
    for (int k = 0; k < SichtbareWerte; ++k)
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
    ui->Frame1->move(ui->Frame1->x(), Einheiten::pixel(Frame1Oben) - Zeilenschritt *
                                                                         ui->ScrollGanz->value() /
                                                                         EinheitenJePixel);
}

bool SIMs::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn &&
        (objekt == ui->ScrollGanz || objekt == ui->ScrollBeschl))
        ui->Focuskrieger->setFocus();
    return QWidget::eventFilter(objekt, ereignis);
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
    const QSize groesse = (aussen ? aussen : this)->size() * EinheitenJePixel;
    QScrollBar* bar = ui->ScrollGanz;

    // A window taller than the content leaves nothing to scroll; a negative range would
    // drag the bar's minimum below 0 with it.
    const int maximum = gerundet((Frame1Hoehe - (groesse.height() - 555)) / 300.0);
    bar->setMaximum(std::max(0, maximum));

    const int links = groesse.width() - 390;
    if (links >= 0) bar->move(Einheiten::pixel(links), 0);

    const int hoehe = groesse.height() - 405;
    if (hoehe > 0) bar->resize(bar->width(), Einheiten::pixel(hoehe));

    const int grosserSchritt = gerundet((bar->height() * EinheitenJePixel - 100) / 300.0);
    if (grosserSchritt > 0) bar->setPageStep(grosserSchritt);
}

Editorfenster* SimNeuesFenster()
{
    return new SIMs;
}
