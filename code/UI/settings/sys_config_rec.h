#pragma once
// Recording settings (settings 3): formats and folders of local and downloaded
// recordings. Loads when built; SaveParam writes only what changed, the record's
// other values as they were read.

#include <QWidget>

#include "svc_settings.h"

class QLineEdit;

namespace Ui {
class SysConfigRec;
}

class SysConfigRec : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigRec(QWidget* parent = nullptr);
    ~SysConfigRec() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigRec* Form() const { return ui; }

private slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();
    void on_btnDefault_clicked();

private:
    void Browse(const QString& title, QLineEdit* field);

    Ui::SysConfigRec* ui;
    CRecordParam m_param;
};
