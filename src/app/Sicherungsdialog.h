#pragma once

#include "app/Sicherungen.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class Sicherungsdialog;
}

// Lets the user choose one of the given backups; the caller restores it.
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

private:
    void fuellen();

    std::unique_ptr<Ui::Sicherungsdialog> ui;
    QList<Sicherungen::Sicherung> m_sicherungen;
};
