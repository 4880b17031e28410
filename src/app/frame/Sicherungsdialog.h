#pragma once

#include "app/files/Sicherungen.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class Sicherungsdialog;
}

// Lets the user choose one of the given backups, showing beside the list what restoring the
// chosen one would change in its file as the disk holds it now; the caller restores it.
class Sicherungsdialog : public QDialog
{
    Q_OBJECT

public:
    // `hinweis`: a line above the list, shown when not empty.
    Sicherungsdialog(const QList<Sicherungen::Sicherung>& sicherungen, QWidget* besitzer,
                     const QString& hinweis = {});
    ~Sicherungsdialog() override;

    // The row chosen with Restore; nothing after Cancel.
    std::optional<Sicherungen::Sicherung> gewaehlt() const;

    // What the dialog shows beside the list for a copy: the lines of --diff from its file now
    // to the copy, or why they cannot be compared.
    static QString vergleichstext(const Sicherungen::Sicherung& sicherung);

private:
    void fuellen();
    void vergleichZeigen();

    std::unique_ptr<Ui::Sicherungsdialog> ui;
    QList<Sicherungen::Sicherung> m_sicherungen;
};
