/*
 * Dialog with the project's web and mail links; it owns its generated form.
 */
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class InfoFenster;
}

class InfoFenster : public QDialog
{
    Q_OBJECT

public:
    explicit InfoFenster(QWidget* besitzer);
    ~InfoFenster() override;

private:
    std::unique_ptr<Ui::InfoFenster> ui;
};
