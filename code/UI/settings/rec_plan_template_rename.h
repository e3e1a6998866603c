#pragma once
// "Rename Template": asks for a schedule template's new name (1 to 64 characters).

#include <QString>

#include "dialog_ex.h"

namespace Ui {
class RecPlanTemplateRename;
}

class RecPlanTemplateRename : public DialogEx
{
    Q_OBJECT
public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);
    ~RecPlanTemplateRename() override;

    void SetName(const QString& name);
    QString GetName() const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::RecPlanTemplateRename* ui;
};
