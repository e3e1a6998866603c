#pragma once
// "My Sharing Records": every share the account made, one row each, with a "Cancel
// Sharing" cell that ends the share at once and reloads the table. Row n shows record n.

#include <vector>

#include "dialog_ex.h"
#include "svc_cloud.h"

namespace Ui {
class DevCloudShareList;
}

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent);
    ~DevCloudShareList() override;

    // Reloads the table from the library.
    void RefreshList();

public slots:
    void on_btnClose_clicked();
    void on_tableWidget_cellClicked(int row, int column);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The "Cancel Sharing" column as wide as its texts (the table scrolls sideways
    // rather than cutting them).
    void FitCancelColumn();

    Ui::DevCloudShareList* ui;
    std::vector<CShareDevInfo> m_records;
};
