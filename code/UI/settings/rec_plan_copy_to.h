#pragma once
// "Copy To": the operator checks the channels that receive the shown recording
// schedule; OK needs at least one. The page reads GetSelectChannels after acceptance.

#include <QList>

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class RecPlanCopyTo;
}
class RecPlanCopyPanel;

class RecPlanCopyTo : public DialogEx
{
    Q_OBJECT
public:
    RecPlanCopyTo(const QList<qlonglong>& devices, QWidget* parent = nullptr);
    ~RecPlanCopyTo() override;

    // Every checked channel once, in the tree's order.
    void GetSelectChannels(QList<CHN_ID>& channels);
    RecPlanCopyPanel* Panel() const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::RecPlanCopyTo* ui;
};
