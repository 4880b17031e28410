#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Kurzanleitung;
}

// The concise guide: a text that can be scrolled, selected and copied, but not changed.
class Kurzanleitung : public QDialog
{
    Q_OBJECT

public:
    explicit Kurzanleitung(QWidget* besitzer);
    ~Kurzanleitung() override;

    static QString anleitungstext();

private:
    // The guide in the language in force.
    void beschriften();

    std::unique_ptr<Ui::Kurzanleitung> ui;
};
