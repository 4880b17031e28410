#include "records/Rekord.h"

#include "base/Feldtabelle.h"
#include "base/Fokus.h"
#include "game/Streckenliste.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"
#include "ui_Rekord.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

using namespace Rekordlayout;

Rekord::Rekord(QWidget* parent)
    : Editorfenster(parent), ui(std::make_unique<Ui::Rekord>()), m_felder(new Feldtabelle(this))
{
    ui->setupUi(this);
    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &Rekord::HScroll1_Change);
    connect(ui->HScroll1, &QScrollBar::sliderReleased, this, &Rekord::HScroll1_Losgelassen);
    ui->HScroll1->installEventFilter(this);
    // The bar never keeps the focus, so the record boxes page the tracks from the keyboard.
    for (int zeile = 1; zeile <= Zeilen; ++zeile) {
        namenBox(zeile)->installEventFilter(this);
        autoBox(zeile)->installEventFilter(this);
        for (QLineEdit* zeit : zeitBoxen(zeile))
            zeit->installEventFilter(this);
    }
    connect(ui->Text1, &QLineEdit::textChanged, this, &Rekord::Text1_Change);
    // Neither the track name nor the scroll bar keeps the focus: the record boxes do.
    Fokus::umleiten(ui->Text1, ui->Text2);
    Fokus::umleiten(ui->HScroll1, ui->Text2);
    Form_Load();
}

Rekord::~Rekord() = default;

void Rekord::Form_Load()
{
    ui->HScroll1->setValue(1);
}

// Box numbers of position r: name 1 + r, car 9 + r, time 15 + 3r, 16 + 3r, 17 + 3r.
QLineEdit* Rekord::box(int nummer) const
{
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nummer));
}

QLineEdit* Rekord::namenBox(int zeile) const
{
    return box(1 + zeile);
}

QLineEdit* Rekord::autoBox(int zeile) const
{
    return box(9 + zeile);
}

std::array<QLineEdit*, 3> Rekord::zeitBoxen(int zeile) const
{
    const int n = 15 + 3 * zeile;
    return {box(n), box(n + 1), box(n + 2)};
}

void Rekord::HScroll1_Change(int wert)
{
    // The bar rests at 1: its left arrow or trough gives 0, its right ones 2. Setting it back
    // runs this again with 1, which has nothing to do.
    if (wert == 1) return;
    ui->HScroll1->setValue(1);
    blaettern(wert > 1 ? 1 : -1);
}

// The groove has no room for the thumb to move in, so where a drag leaves it says nothing: the
// hand's direction does, and the drag pages once that way.
void Rekord::HScroll1_Losgelassen()
{
    // A style that jumps the thumb to a click in the trough moves it without a drag.
    const qreal weg = m_zugEnde != m_zugAnfang ? m_zugEnde - m_zugAnfang
                                               : qreal(ui->HScroll1->sliderPosition() - 1);
    // The bar then finds no new value to take on at the release.
    ui->HScroll1->setSliderPosition(1);
    if (weg != 0) blaettern(weg > 0 ? 1 : -1);
}

bool Rekord::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->HScroll1) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
            m_zugAnfang = m_zugEnde = static_cast<QMouseEvent*>(ereignis)->position().x();
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            m_zugEnde = static_cast<QMouseEvent*>(ereignis)->position().x();
            break;
        default:
            break;
        }
    }
    if (ereignis->type() == QEvent::KeyPress && objekt != ui->HScroll1) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->modifiers() == Qt::NoModifier &&
            (taste->key() == Qt::Key_PageDown || taste->key() == Qt::Key_PageUp)) {
            // Through the bar, as its arrows page.
            ui->HScroll1->triggerAction(taste->key() == Qt::Key_PageDown
                                            ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return Editorfenster::eventFilter(objekt, ereignis);
}

void Rekord::streckeZeigen(int strecke)
{
    for (int schritt = 0; schritt < Strecken && aktuelleStrecke != strecke; ++schritt)
        blaettern(1);
}

void Rekord::blaettern(int schritt)
{
    speichern();
    aktuelleStrecke += schritt;
    if (aktuelleStrecke < 1) aktuelleStrecke = Strecken;
    if (aktuelleStrecke > Strecken) aktuelleStrecke = 1;
    Streckenname = Streckenliste()[aktuelleStrecke - 1].name;
    ui->Text1->setText(Streckenname);
    Strecke_einlesen();
}

void Rekord::Text1_Change(const QString& text)
{
    // A display, not an input: any change is undone at once.
    if (text != Streckenname) ui->Text1->setText(Streckenname);
}

QString Rekord::ablehnungsgrund() const
{
    return Rekordlayout::grund();
}

Ergebnis<> Rekord::fuellen()
{
    // A shorter file would show, and lose the edits of, what an earlier file left in the image.
    if (Ergebnis<> geprueft = pruefen(); !geprueft) return geprueft;
    aktuelleStrecke = 1;
    Streckenname = Streckenliste()[0].name;
    ui->Text1->setText(Streckenname);
    Strecke_einlesen();
    geaendertZuruecksetzen();
    return {};
}

std::optional<QString> Rekord::angezeigt()
{
    namenBox(1)->setFocus();
    return std::nullopt;
}

void Rekord::Strecke_einlesen()
{
    const Feldtabelle::Fuellung fuellung(*m_felder);
    const int strecke = aktuelleStrecke;
    const Seite seite = seiteLesen(strecke);
    for (int zeile = 1; zeile <= Zeilen; ++zeile) {
        const Eintrag& eintrag = seite[zeile - 1];
        m_felder->zeigen(namenBox(zeile), eintrag.name, namenOffset(strecke, zeile));
        m_felder->zeigen(autoBox(zeile), eintrag.autoname, autoOffset(strecke, zeile));
        const auto boxen = zeitBoxen(zeile);
        const qint64 zeit = zeitOffset(strecke, zeile);
        m_felder->zeigen(boxen[0], eintrag.zeit.minuten, zeit);
        m_felder->zeigen(boxen[1], eintrag.zeit.sekunden, zeit);
        m_felder->zeigen(boxen[2], eintrag.zeit.hundertstel, zeit);
    }
}

void Rekord::textSpeichern(QLineEdit* box)
{
    Rekordlayout::textSpeichern(m_felder->bearbeitet(box) ? std::optional(box->text())
                                                          : std::nullopt,
                                m_felder->offset(box));
}

Speicherergebnis Rekord::speichern()
{
    for (int zeile = 1; zeile <= Zeilen; ++zeile)
        textSpeichern(namenBox(zeile));
    for (int zeile = 1; zeile <= Zeilen; ++zeile)
        textSpeichern(autoBox(zeile));
    Zeiten_speichern();
    return Speicherergebnis::gespeichert();
}

void Rekord::Zeiten_speichern()
{
    for (int zeile = 1; zeile <= Zeilen; ++zeile) {
        const auto boxen = zeitBoxen(zeile);
        const bool bearbeitet = std::any_of(
            boxen.begin(), boxen.end(), [this](QLineEdit* b) { return m_felder->bearbeitet(b); });
        const Zeittexte zeit{boxen[0]->text(), boxen[1]->text(), boxen[2]->text()};
        zeitSpeichern(bearbeitet ? std::optional(zeit) : std::nullopt, m_felder->offset(boxen[0]));
    }
    // Every box shows what now stands in the image: cut texts, times on the 1/64 s grid.
    Strecke_einlesen();
}

const Felder::Beschreibung* Rekord::beschreibung() const
{
    return &TrkBeschreibung();
}

// By the box's number, as box() counts them: the history asks at every box a page shows.
Felder::Ort Rekord::ort(const QObject* steuerelement) const
{
    const QString name = steuerelement->objectName();
    if (!name.startsWith(QLatin1String("Text"))) return {};
    bool zahl = false;
    const int nummer = name.mid(4).toInt(&zahl);
    if (!zahl || nummer < 2 || nummer > 17 + 3 * Zeilen) return {};
    const auto feld = [this](const char* schluessel, int zeile) {
        return Felder::Ort{QStringLiteral("tracks[].records[].") + QLatin1String(schluessel),
                           {aktuelleStrecke - 1, zeile - 1}};
    };
    if (nummer <= 1 + Zeilen) return feld("holder", nummer - 1);
    if (nummer <= 9 + Zeilen) return feld("car", nummer - 9);
    static const char* const zeit[] = {"minutes", "seconds", "hundredths"};
    return feld(zeit[(nummer - 18) % 3], (nummer - 15) / 3);
}

void Rekord::uebersetzen()
{
    ui->retranslateUi(this);
}
