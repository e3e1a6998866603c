#pragma once
// A table widget whose column 0 holds check boxes (QCheckBox or CustomCenterCheck)
// and whose column 0 header checks or unchecks every row.

#include <QTableWidget>

class QCheckBox;

class CustomTableWdt : public QTableWidget
{
    Q_OBJECT
public:
    explicit CustomTableWdt(QWidget* parent = nullptr);

    void SetCheckAllEnable(bool enable) { m_checkAll = enable; }
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);
    bool IsAllChecked() const;

public slots:
    void CheckAllTableRow(int column);

private:
    QCheckBox* RowBox(int row) const;

    bool m_checkAll = true;
};
