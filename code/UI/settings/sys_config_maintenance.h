#pragma once
// Backup and restore of the whole configuration the library keeps, through one ".zip"
// file the operator names. No record of its own.

#include <QWidget>

namespace Ui {
class sysConfig_Maintenance;
}

class sysConfig_Maintenance : public QWidget
{
    Q_OBJECT
public:
    explicit sysConfig_Maintenance(QWidget* parent = nullptr);
    ~sysConfig_Maintenance() override;

    Ui::sysConfig_Maintenance* Form() const { return ui; }

private slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();

private:
    Ui::sysConfig_Maintenance* ui;
};
