#pragma once
// Picks at most 16 alarm sub types: a checkable tree of the sub types not yet picked,
// grouped under "Alarm Control Panel" and "Door Access Control", and the table of the
// picked ones. Sub-type ids stay whole 64-bit ids.

#include <QList>

#include "dialog_ex.h"
#include "model_ex.h"
#include "ticked_rows.h"

class TreeModel;
class TableViewEx;

namespace Ui {
class AlarmSubType;
}

class AlarmSubTypeModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmSubTypeModel(TableViewEx* view, QList<long long>* selected, QObject* parent = nullptr);

    TickedRows<long long, long long>& Ticks() { return m_ticks; }
    const TickedRows<long long, long long>& Ticks() const { return m_ticks; }
    // Checks every visible row, or unchecks all when every row was checked.
    void ToggleCheckAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<long long>* m_selected;
    TickedRows<long long, long long> m_ticks;
};

class AlarmSubType : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxSubTypes = 16;

    explicit AlarmSubType(QWidget* parent = nullptr);
    ~AlarmSubType() override;

    void SetSelected(const QList<long long>& ids);
    void GetSelected(QList<long long>& ids) const;

    Ui::AlarmSubType* Form() const { return ui; }
    TreeModel* Tree() const { return m_treeModel; }
    AlarmSubTypeModel* Table() const { return m_tableModel; }

    // Connected by pointer, not by name: no object of the form is called so.
    void on_FilterAlarm(const QString& str);
    void on_FilterList(const QString& str);
    void onTableViewHeaderClicked(int column);

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void FillTree();
    void RebuildTree();

    Ui::AlarmSubType* ui;
    TreeModel* m_treeModel = nullptr;
    QString m_treeFilter;
    QList<long long> m_selected;
    AlarmSubTypeModel* m_tableModel = nullptr;
};
