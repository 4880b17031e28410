/*
 * Lists backup copies, newest first, shows what restoring the selected one would change and hands
 * the choice to the caller. The list is sorted once, before fuellen() makes one row for each
 * entry, so a row's number is also its index in m_sicherungen. vergleichZeigen() and gewaehlt()
 * rely on that: neither the rows nor the list may be reordered alone.
 */
#include "app/frame/Sicherungsdialog.h"

#include "app/files/Kopienamen.h"
#include "app/files/Kopienvergleich.h"
#include "base/Sprache.h"
#include "ui_Sicherungsdialog.h"

#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

Sicherungsdialog::Sicherungsdialog(const QList<Sicherungen::Sicherung>& sicherungen,
                                   QWidget* besitzer, const QString& hinweis)
    : QDialog(besitzer), ui(std::make_unique<Ui::Sicherungsdialog>()), m_sicherungen(sicherungen)
{
    ui->setupUi(this);
    // The comparison is built with tr() at run time, which retranslateUi() does not reach, so it
    // is made again in the new language.
    Sprache::beiWechsel(this, [this] {
        ui->retranslateUi(this);
        vergleichZeigen();
    });
    ui->Hinweis->setText(hinweis);
    ui->Hinweis->setVisible(!hinweis.isEmpty());
    // Stable, so copies with the same time keep the order they were passed in.
    std::stable_sort(m_sicherungen.begin(), m_sicherungen.end(),
                     [](const auto& a, const auto& b) { return a.zeit > b.zeit; });
    fuellen();
    connect(ui->SicherungenListe, &QTreeWidget::itemSelectionChanged, this, [this] {
        ui->WiederherstellenKnopf->setEnabled(!ui->SicherungenListe->selectedItems().isEmpty());
        vergleichZeigen();
    });
    connect(ui->SicherungenListe, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ui->WiederherstellenKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->AbbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
}

Sicherungsdialog::~Sicherungsdialog() = default;

// Counts the copies of each second first and fills the rows after, because the first of two equal
// rows must already know of the second. Copies of 14:03:07.120 and 14:03:07.480 both show
// milliseconds; a lone one shows 14:03:07.
void Sicherungsdialog::fuellen()
{
    const QLocale sprache;
    // Seconds shown: two saves a minute apart must not look alike; two of the same second show
    // their milliseconds too.
    QHash<QString, int> jeSekunde;
    for (const Sicherungen::Sicherung& s : std::as_const(m_sicherungen))
        ++jeSekunde[s.zeit.toString(QStringLiteral("yyyyMMddHHmmss"))];
    for (const Sicherungen::Sicherung& s : std::as_const(m_sicherungen)) {
        auto* zeile = new QTreeWidgetItem(ui->SicherungenListe);
        const bool gleicheSekunde =
            jeSekunde.value(s.zeit.toString(QStringLiteral("yyyyMMddHHmmss"))) > 1;
        zeile->setText(0, s.zeit.toString(QStringLiteral("yyyy-MM-dd")));
        zeile->setText(1, s.zeit.toString(gleicheSekunde ? QStringLiteral("HH:mm:ss.zzz")
                                                         : QStringLiteral("HH:mm:ss")));
        zeile->setText(2, sprache.toString(s.groesse));
        zeile->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // A copy found only by its name knows the original's file name, not its folder.
        const QString original = QDir::toNativeSeparators(
            s.original.isEmpty() ? Sicherungen::dateinameVon(s.pfad) : s.original);
        zeile->setText(3, original);
        zeile->setToolTip(3, original);
    }
    // The path column is left out, as a long path would otherwise set the width.
    for (int spalte = 0; spalte < 3; ++spalte)
        ui->SicherungenListe->resizeColumnToContents(spalte);
}

// Compares the original as it is on disk now with the copy, in that order, so the lines read as
// what restoring would do.
QString Sicherungsdialog::vergleichstext(const Sicherungen::Sicherung& s)
{
    if (s.original.isEmpty()) return tr("The index does not say which file this copy came from.");
    const Ergebnis<Vergleich::Unterschiede> unterschiede =
        Kopienvergleich::vergleichen(s.original, s.pfad);
    if (!unterschiede) return tr("Cannot compare: %1").arg(unterschiede.error());
    if (unterschiede->keine()) return tr("Restoring this copy would change nothing.");
    return tr("Restoring this copy would change:") + u'\n' +
           Vergleich::zeilen(*unterschiede, Vergleich::Leser::Spieler).join(u'\n');
}

void Sicherungsdialog::vergleichZeigen()
{
    const QModelIndex zeile = ui->SicherungenListe->currentIndex();
    // The current row can outlast the selection, so both are checked; with nothing selected the
    // text is emptied.
    const bool gewaehlt = zeile.isValid() && !ui->SicherungenListe->selectedItems().isEmpty();
    ui->Unterschiede->setPlainText(gewaehlt ? vergleichstext(m_sicherungen.value(zeile.row()))
                                            : QString());
}

// Gives a copy only after the dialog was accepted; after Cancel a row may still be selected, but
// it does not count as chosen.
std::optional<Sicherungen::Sicherung> Sicherungsdialog::gewaehlt() const
{
    if (result() != QDialog::Accepted) return std::nullopt;
    const QModelIndex zeile = ui->SicherungenListe->currentIndex();
    if (!zeile.isValid() || ui->SicherungenListe->selectedItems().isEmpty()) return std::nullopt;
    return m_sicherungen.value(zeile.row());
}
