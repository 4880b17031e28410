/*
 * Runs the profile window between the image and its controls: fuellen() reads the image into the
 * car table and the boxes, and aufbauen() writes the boxes back for both speichern() and
 * vorschau(). The field table tells edited fields from untouched ones, and only edited missions,
 * money and name are passed on as new values. m_lage holds where the parts of the open profile
 * lie, so fuellen() has to succeed before a save can. Row i of the car list and entry i of m_autos
 * are the same car, and whatever adds or removes one changes both. Adding or editing a car also
 * records a history step that can replay it in either direction.
 */
#include "profile/SaveGames.h"

#include "base/Daten.h"
#include "base/Einheiten.h"
#include "base/Feldtabelle.h"
#include "base/Meldung.h"
#include "base/Verlauf.h"
#include "profile/Auto.h"
#include "profile/Auto1.h"
#include "profile/Auto2.h"
#include "profile/Profil.h"
#include "profile/Sav.h"

#include "ui_SaveGames.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

SaveGames::SaveGames(QWidget* parent)
    : Editorfenster(parent), ui(std::make_unique<Ui::SaveGames>()),
      m_autos(std::make_unique<Autotabelle>()), m_felder(new Feldtabelle(this)),
      m_bildgruppe(new QButtonGroup(this))
{
    // Has to come first, since the widget pointers used below belong to the loaded form.
    Einheiten::formLaden(*ui, this);
    // The order counts: eventFilter() takes a widget's index in this list as its picture number.
    m_bilder = {ui->ImageBild0, ui->ImageBild1, ui->ImageBild2, ui->ImageBild3, ui->ImageBild4,
                ui->ImageBild5, ui->ImageBild6, ui->ImageBild7, ui->ImageBild8};
    for (QWidget* bild : m_bilder)
        bild->installEventFilter(this);
    const QList<QRadioButton*> knoepfe = {ui->OptionBild0, ui->OptionBild1, ui->OptionBild2,
                                          ui->OptionBild3, ui->OptionBild4, ui->OptionBild5,
                                          ui->OptionBild6, ui->OptionBild7, ui->OptionBild8};
    // The button ids are the picture numbers 0 to 8, so checkedId() can go into the file name and
    // the rebuild as it is.
    for (int nummer = 0; nummer < Bilder; ++nummer)
        m_bildgruppe->addButton(knoepfe[nummer], nummer);
    ui->OptionBild0->setChecked(true);
    ui->Level->setSelectionMode(QAbstractItemView::SingleSelection);

    // A list or a button group has no modified flag of its own as a QLineEdit has, so the field
    // table must watch these to know of an edit.
    m_felder->beobachten(ui->Level);
    m_felder->beobachten(m_bildgruppe);
    m_felder->beobachten(ui->ListAutobesitz);

    connect(ui->Command1, &QPushButton::clicked, this, &SaveGames::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &SaveGames::Command2_Click);
}

SaveGames::~SaveGames() = default;

Ergebnis<> SaveGames::fuellen()
{
    // A named local, so that it lasts until the function returns and spans everything filled in
    // below.
    Feldtabelle::Fuellung fuellung(*m_felder);
    geaendertZuruecksetzen();
    // Emptied before anything can fail, so a refused profile does not leave the positions of the
    // one before it.
    m_lage = {};
    ui->ListAutobesitz->clear();

    ui->Level->setCurrentRow(Profil::fortschrittLesen());
    // The name comes from the file name, not from the image, so no offset goes with it as one does
    // with the money.
    m_felder->zeigen(ui->Text1, Profil::nameAusDateiname(Daten::Dateiname));

    m_autos->leeren();
    const Ergebnis<Profil::Befund> befund = Profil::lesen();
    // The precise reason is kept for ablehnungsgrund(), while the caller gets the general message;
    // a profile that reads well clears the old reason.
    m_ablehnungsgrund = befund ? QString() : befund.error();
    // A damaged profile gets no window: nothing of it may be shown as read, nor saved.
    if (!befund) return Fehlschlag(Meldung::nichtKorrekt());
    for (const AutoDaten& eigenes : befund->autos)
        if (!m_autos->anhaengen(eigenes)) return Fehlschlag(Meldung::nichtKorrekt());
    // Counted between the two fills, as the border between owned and offered cars. With 3 owned
    // and 20 offered, rows 0 to 2 are ticked, rows 3 to 22 are not, and row 22 ends up current.
    const int eigene = m_autos->Autoanzahl();
    if (!katalogAnhaengen(*m_autos)) return Fehlschlag(Meldung::nichtKorrekt());
    for (int i = 0; i < m_autos->Autoanzahl(); ++i)
        autoEinfuegen(m_autos->Autoliste(i).LangerName, i < eigene);
    // Selected once at the end: selecting each offered car in turn cost most of opening a
    // profile, and only the last one stays current.
    if (m_autos->Autoanzahl() > eigene)
        ui->ListAutobesitz->setCurrentRow(m_autos->Autoanzahl() - 1);

    // Without the marker the money box stays empty and picture 0 is set, rather than showing
    // values that were not found.
    const bool markeDa = befund->lage.vollstaendig();
    m_felder->zeigen(ui->Text2, markeDa ? QString::number(befund->werte.geld) : QString(),
                     befund->lage.PosGeld);
    bildSetzen(markeDa ? befund->werte.bild : 0);
    m_lage = befund->lage;
    return {};
}

std::optional<QString> SaveGames::angezeigt()
{
    ui->Level->scrollToItem(ui->Level->currentItem());
    // Without its marker the profile is shown, but nothing says where its parts lie.
    if (!m_lage.vollstaendig()) return Meldung::nichtKorrekt();
    return std::nullopt;
}

QString SaveGames::nameUebernehmen()
{
    // Read before the text is replaced, because QLineEdit::setText() clears the modified flag.
    const bool bearbeitet = m_felder->bearbeitet(ui->Text1);
    const QString name = Profil::nameBereinigen(ui->Text1->text());
    ui->Text1->setText(name);
    // Still the user's until it is stored.
    ui->Text1->setModified(bearbeitet);
    return name;
}

// Puts an edited amount back into the box as it was understood, so that the text shown and the
// number stored come from the same reading.
std::optional<quint32> SaveGames::geldUebernehmen()
{
    if (!m_felder->bearbeitet(ui->Text2)) return std::nullopt;
    const Profil::Geld geld = Profil::geldAusText(ui->Text2->text());
    ui->Text2->setText(geld.text);
    return geld.wert;
}

Speicherergebnis SaveGames::speichern()
{
    // m_lage goes in by reference: a successful rebuild moves the parts, and the next save must
    // start from their new positions.
    return aufbauen(m_lage, true);
}

Speicherergebnis SaveGames::vorschau()
{
    // Works on a copy, so m_lage keeps its positions, and the boxes keep the user's text and their
    // edited state.
    Profil::Lage lage = m_lage;
    return aufbauen(lage, false);
}

Speicherergebnis SaveGames::aufbauen(Profil::Lage& lage, bool zeigen)
{
    // Without the marker nothing says where cars, money and name lie, so nothing is rebuilt;
    // the user must learn that the edits did not reach the file.
    if (!lage.vollstaendig()) {
        return Fehlschlag(QCoreApplication::translate(
            "SaveGames", "the profile has no \"PlayerInfo\" marker, so nothing says where its "
                         "cars, money and name lie"));
    }

    const int bild = bildnummer();
    const bool nameBearbeitet = m_felder->bearbeitet(ui->Text1);
    // Without what the code page lacks and what a file name cannot hold, nothing may be left:
    // the profile would have no name and its file none but the picture digit. The box keeps
    // what the user typed, to be mended.
    if (nameBearbeitet && Profil::nameBereinigen(ui->Text1->text()).trimmed().isEmpty())
        return Speicherergebnis::inBoxAbgelehnt(
            ui->Text1->objectName(),
            QCoreApplication::translate(
                "SaveGames", "the profile name \"%1\" would be stored empty: the system\'s code "
                             "page or a file name cannot hold its characters")
                .arg(ui->Text1->text()));
    // Both branches give the same cleaned name, but only a real save changes the box. Picture 3
    // and the name "Test" make "3Test.sav".
    const QString name = zeigen ? nameUebernehmen() : Profil::nameBereinigen(ui->Text1->text());
    // Whether another profile carries that name is the frame's to judge: it knows which files
    // it read and wrote.
    const QString dateiname = QString::number(bild) + name + QStringLiteral(".sav");

    // Untouched fields keep their stored bytes: the missions as they are, the money and the
    // name as the file holds them.
    if (m_felder->bearbeitet(ui->Level))
        Profil::missionenSchreiben(std::max(0, ui->Level->currentRow()));
    // Stays empty while the money box is untouched, which is different from an amount of 0 typed
    // by the user.
    std::optional<quint32> geld;
    if (zeigen)
        geld = geldUebernehmen();
    else if (m_felder->bearbeitet(ui->Text2))
        geld = Profil::geldAusText(ui->Text2->text()).wert;
    // The ticks are matched to the table by position, which works because list and table have the
    // same order.
    const Ergebnis<Profil::Lage> neu =
        Profil::neuAufbauen(*m_autos, lage, angekreuzt(), geld, bild,
                            nameBearbeitet ? std::optional(name) : std::nullopt);
    if (!neu) return Fehlschlag(neu.error());
    // Must precede gespeichertZeigen(), which takes the money's new offset from m_lage, the very
    // object `lage` refers to during a save.
    lage = *neu;
    if (zeigen) gespeichertZeigen(name);
    return dateiname;
}

// Call only once m_lage describes the rebuilt image. The money text stays the same, but is shown
// again to tie the box to its new offset.
void SaveGames::gespeichertZeigen(const QString& name)
{
    m_felder->zeigen(ui->Text1, name);
    m_felder->zeigen(ui->Text2, ui->Text2->text(), m_lage.PosGeld);
    m_felder->unberuehrt(ui->Level);
    m_felder->unberuehrt(m_bildgruppe);
    m_felder->unberuehrt(ui->ListAutobesitz);
}

int SaveGames::bildnummer() const
{
    // checkedId() is -1 when no button is set, which becomes picture 0.
    return std::max(0, m_bildgruppe->checkedId());
}

void SaveGames::bildSetzen(int nummer)
{
    // Button 0 is the fallback: number 4 then moves the choice on to button 4, while 12 has no
    // button and leaves 0 set.
    ui->OptionBild0->setChecked(true);
    if (QAbstractButton* knopf = m_bildgruppe->button(nummer)) knopf->setChecked(true);
}

void SaveGames::autoEinfuegen(const QString& langerName, bool angekreuzt)
{
    auto* eintrag = new QListWidgetItem(langerName);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(angekreuzt ? Qt::Checked : Qt::Unchecked);
    // The list owns the item from here on. It lands in the last row, so cars must be inserted in
    // table order.
    ui->ListAutobesitz->addItem(eintrag);
}

// The car is added first and recorded only on success, so a refused car leaves no step behind. The
// step holds its own copy of the entry for a later redo.
Ergebnis<int> SaveGames::autoHinzufuegen(const AutoDaten& eintrag)
{
    const Ergebnis<int> neu = autoAnfuegen(eintrag);
    if (!neu) return neu;
    verlauf()->aufnehmen(
        tr("Add Car"),
        [this, eintrag](bool vor) {
            // Undo can simply drop the last car, because steps are taken back in reverse order and
            // the added one is then at the end again.
            if (vor)
                static_cast<void>(autoAnfuegen(eintrag));
            else
                letztesAutoEntfernen();
            ui->ListAutobesitz->setCurrentRow(m_autos->Autoanzahl() - 1);
        },
        ui->ListAutobesitz);
    return neu;
}

Ergebnis<int> SaveGames::autoAnfuegen(const AutoDaten& eintrag)
{
    // The table goes first because it can refuse; the list then never shows a car the table lacks.
    const Ergebnis<int> neu = m_autos->anhaengen(eintrag);
    if (!neu) return neu;
    autoEinfuegen(eintrag.LangerName, true);
    alsGeaendertMarkieren();
    return neu;
}

void SaveGames::letztesAutoEntfernen()
{
    if (!m_autos->letztesEntfernen()) return;
    // The count has already dropped, so it is the row of the removed car: of 5 cars 4 remain, and
    // row 4 goes. takeItem() hands over ownership, hence the delete.
    delete ui->ListAutobesitz->takeItem(m_autos->Autoanzahl());
    alsGeaendertMarkieren();
}

// Both directions of an Edit Car step end here, with the whole entry from before or after the
// edit.
void SaveGames::autoSetzen(int eintrag, const AutoDaten& daten)
{
    if (!m_autos->setzen(eintrag, daten)) return;
    autoUmbenennen(eintrag, daten.LangerName);
    ui->ListAutobesitz->setCurrentRow(eintrag);
}

bool SaveGames::aktuellesAutoBearbeiten()
{
    const int aktuell = aktuellesAuto();
    if (!m_autos->hat(aktuell)) return false;
    // Set only for an existing entry; otherwise the dialog's previous entry number stays.
    BearbeitetesAuto = aktuell;
    return true;
}

void SaveGames::autoUmbenennen(int eintrag, const QString& langerName)
{
    QListWidgetItem* item = ui->ListAutobesitz->item(eintrag);
    if (!item) return;
    item->setText(langerName);
    // Marked even when the name is the same, since other texts of the entry may have changed.
    alsGeaendertMarkieren();
}

std::optional<Autoboxen> SaveGames::autoBearbeiten(int eintrag,
                                                   const std::function<void(Autoboxen&)>& tippen)
{
    if (!m_autos->hat(eintrag)) return std::nullopt;
    // The whole entry, record included: an edit taken back leaves no byte of its own.
    const AutoDaten vorher = m_autos->Autoliste(eintrag);
    // The edit runs on a copy of the texts, and the table changes only if texteSetzen() accepts
    // them.
    Autoboxen boxen = Autotexte::ausEintrag(vorher);
    tippen(boxen);
    const Ergebnis<Autoboxen> gespeichert = m_autos->texteSetzen(eintrag, boxen);
    if (!gespeichert) return std::nullopt;
    // Name and redo state are read back from the table, not from `boxen`, because storing may cut
    // or replace characters.
    autoUmbenennen(eintrag, m_autos->Autoliste(eintrag).LangerName);
    verlauf()->aufnehmen(
        tr("Edit Car"),
        [this, eintrag, vorher, nachher = m_autos->Autoliste(eintrag)](bool vor) {
            autoSetzen(eintrag, vor ? nachher : vorher);
        },
        ui->ListAutobesitz);
    return *gespeichert;
}

int SaveGames::aktuellesAuto() const
{
    return ui->ListAutobesitz->currentRow();
}

QStringList SaveGames::autonamen() const
{
    QStringList namen;
    for (int i = 0; i < ui->ListAutobesitz->count(); ++i)
        namen << ui->ListAutobesitz->item(i)->text();
    return namen;
}

QList<bool> SaveGames::angekreuzt() const
{
    QList<bool> flaggen;
    for (int i = 0; i < ui->ListAutobesitz->count(); ++i)
        flaggen << (ui->ListAutobesitz->item(i)->checkState() == Qt::Checked);
    return flaggen;
}

void SaveGames::ImageBild_Click(int nummer)
{
    if (QAbstractButton* knopf = m_bildgruppe->button(nummer)) knopf->setChecked(true);
}

void SaveGames::dialogbeschriftungSetzen(std::function<void(QWidget& dialog)> beschriften)
{
    m_dialogbeschriftung = std::move(beschriften);
}

void SaveGames::dialogBeschriften(QWidget& dialog) const
{
    if (m_dialogbeschriftung) m_dialogbeschriftung(dialog);
}

void SaveGames::Command1_Click()
{
    Auto1::oeffnen(this);
}

void SaveGames::Command2_Click()
{
    Auto2::oeffnen(this);
}

bool SaveGames::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Gives -1 for an object that is not one of the pictures, and the event then passes on.
        const qsizetype nummer = m_bilder.indexOf(qobject_cast<QWidget*>(objekt));
        // As with a button, a click counts only if the left button is released inside the picture;
        // dragging off it cancels.
        if (nummer >= 0 && maus->button() == Qt::LeftButton &&
            static_cast<QWidget*>(objekt)->rect().contains(maus->position().toPoint())) {
            ImageBild_Click(int(nummer));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

const Felder::Beschreibung* SaveGames::beschreibung() const
{
    return &SavBeschreibung();
}

// Names the described field that a control edits, so the keys must match those in
// SavBeschreibung(). It takes a QObject because the button group is no widget; an unknown control
// gives an empty place.
Felder::Ort SaveGames::ort(const QObject* steuerelement) const
{
    const auto feld = [](const char* schluessel) { return Felder::Ort{QLatin1String(schluessel)}; };
    if (steuerelement == ui->Text1) return feld("name");
    if (steuerelement == ui->Text2) return feld("money");
    if (steuerelement == ui->Level) return feld("progress");
    if (steuerelement == m_bildgruppe) return feld("picture");
    if (steuerelement == ui->ListAutobesitz) return feld("cars[].owned");
    return {};
}

void SaveGames::uebersetzen()
{
    ui->retranslateUi(this);
}
