#include "records/Rekord.h"

#include "base/Daten.h"
#include "game/Streckenliste.h"
#include "records/Rekordlayout.h"
#include "records/Trk.h"
#include "ui_Rekord.h"

#include <QEvent>

namespace {

// Box numbers of position r: name 1 + r, car 9 + r, time 15 + 3r, 16 + 3r, 17 + 3r.
int namenNummer(int zeile)
{
    return 1 + zeile;
}
int autoNummer(int zeile)
{
    return 9 + zeile;
}
int zeitNummer(int zeile)
{
    return 15 + 3 * zeile;
}

QString& gezeigterText(Rekord& fenster, int nummer)
{
    return fenster.gezeigt[nummer - 2];
}

// Fills a box and remembers what it shows, as the box holds it.
void boxFuellen(Rekord& fenster, int nummer, QLineEdit* box, const QString& text)
{
    box->clear();
    box->setText(text);
    gezeigterText(fenster, nummer) = box->text();
}

bool boxGeaendert(Rekord& fenster, int nummer, const QLineEdit* box)
{
    return box->text() != gezeigterText(fenster, nummer);
}

} // namespace

Rekord::Rekord(QWidget* parent) : Editorfenster(parent), ui(std::make_unique<Ui::Rekord>())
{
    ui->setupUi(this);
    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &Rekord::HScroll1_Change);
    connect(ui->Text1, &QLineEdit::textChanged, this, &Rekord::Text1_Change);
    ui->Text1->installEventFilter(this);
    ui->HScroll1->installEventFilter(this);
    Form_Load();
}

Rekord::~Rekord() = default;

void Rekord::Form_Load()
{
    ui->HScroll1->setValue(1);
}

QLineEdit* Rekord::box(int nummer) const
{
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nummer));
}

QLineEdit* Rekord::namenBox(int zeile) const
{
    return box(namenNummer(zeile));
}

QLineEdit* Rekord::autoBox(int zeile) const
{
    return box(autoNummer(zeile));
}

std::array<QLineEdit*, 3> Rekord::zeitBoxen(int zeile) const
{
    const int n = zeitNummer(zeile);
    return {box(n), box(n + 1), box(n + 2)};
}

bool Rekord::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Neither the track name nor the scroll bar keeps the focus: the record boxes do.
    if (ereignis->type() == QEvent::FocusIn && (objekt == ui->Text1 || objekt == ui->HScroll1))
        zuText2();
    return QWidget::eventFilter(objekt, ereignis);
}

void Rekord::zuText2()
{
    ui->Text2->setFocus();
}

void Rekord::HScroll1_Change(int wert)
{
    const int vorher = aktuelleStrecke;
    bool geblaettert = false;
    // Setting the bar back to 1 runs this again inside; that pass sees 1 and only tidies up.
    if (wert == 2 || wert == 0) {
        speichern();
        aktuelleStrecke += wert == 2 ? 1 : -1;
        geblaettert = true;
        ui->HScroll1->setValue(1);
    }
    if (aktuelleStrecke < 1) aktuelleStrecke = Rekordlayout::Strecken;
    if (aktuelleStrecke > Rekordlayout::Strecken) aktuelleStrecke = 1;
    Streckenname = Streckenliste()[aktuelleStrecke - 1].name;
    ui->Text1->setText(Streckenname);
    if (geblaettert && aktuelleStrecke != vorher) Strecke_einlesen();
}

void Rekord::Text1_Change(const QString& text)
{
    // A display, not an input: any change is undone at once.
    if (text != Streckenname) ui->Text1->setText(Streckenname);
}

Editorfenster* TrkNeuesFenster()
{
    return new Rekord;
}

std::optional<QString> Rekord::fuellen()
{
    aktuelleStrecke = 1;
    Streckenname = Streckenliste()[0].name;
    ui->Label1->setText(QStringLiteral("Track:"));
    ui->Label2->setText(QStringLiteral("Position"));
    ui->Label3->setText(QStringLiteral("Record-owner"));
    ui->Label4->setText(QStringLiteral("Car"));
    ui->Label5->setText(QStringLiteral("Time"));
    ui->Text1->setText(Streckenname);
    Strecke_einlesen();
    return std::nullopt;
}

std::optional<QString> Rekord::angezeigt()
{
    namenBox(1)->setFocus();
    return std::nullopt;
}

void Rekord::Strecke_einlesen()
{
    Rekord* fenster = this;
    const Rekordlayout::Seite seite = Rekordlayout::seiteLesen(fenster->aktuelleStrecke);
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile)
        boxFuellen(*fenster, namenNummer(zeile), fenster->namenBox(zeile), seite[zeile - 1].name);
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile)
        boxFuellen(*fenster, autoNummer(zeile), fenster->autoBox(zeile), seite[zeile - 1].autoname);
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile) {
        const Zeittexte& zeit = seite[zeile - 1].zeit;
        const auto boxen = fenster->zeitBoxen(zeile);
        const int n = zeitNummer(zeile);
        boxFuellen(*fenster, n, boxen[0], zeit.minuten);
        boxFuellen(*fenster, n + 1, boxen[1], zeit.sekunden);
        boxFuellen(*fenster, n + 2, boxen[2], zeit.hundertstel);
    }
}

namespace {

void textfeldSpeichern(Rekord& fenster, int nummer, QLineEdit* box, qint64 offset)
{
    QString text = box->text();
    Rekordlayout::textSpeichern(text, boxGeaendert(fenster, nummer, box), offset);
    if (text != box->text()) box->setText(text);
}

} // namespace

Speicherergebnis Rekord::speichern()
{
    Rekord* fenster = this;
    const int strecke = fenster->aktuelleStrecke;
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile)
        textfeldSpeichern(*fenster, namenNummer(zeile), fenster->namenBox(zeile),
                          Rekordlayout::namenOffset(strecke, zeile));
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile)
        textfeldSpeichern(*fenster, autoNummer(zeile), fenster->autoBox(zeile),
                          Rekordlayout::autoOffset(strecke, zeile));
    Zeiten_speichern();
    return Speicherergebnis::gespeichert();
}

void Rekord::Zeiten_speichern()
{
    Rekord* fenster = this;
    for (int zeile = 1; zeile <= Rekordlayout::Zeilen; ++zeile) {
        const auto boxen = fenster->zeitBoxen(zeile);
        const int n = zeitNummer(zeile);
        bool zeitGeaendert = false;
        for (int i = 0; i < 3; ++i)
            zeitGeaendert = zeitGeaendert || boxGeaendert(*fenster, n + i, boxen[i]);
        QString minuten = boxen[0]->text();
        QString sekunden = boxen[1]->text();
        QString hundertstel = boxen[2]->text();
        Rekordlayout::zeitSpeichern(minuten, sekunden, hundertstel, zeitGeaendert,
                                    Rekordlayout::zeitOffset(fenster->aktuelleStrecke, zeile));
        boxen[0]->setText(minuten);
        boxen[1]->setText(sekunden);
        boxen[2]->setText(hundertstel);
    }
    Strecke_einlesen();
}
