#pragma once
// The alarm sources of one plan: a table of source and alarm type, filtered by type and
// keyword. Editable, it ticks and deletes rows; read-only, a click (or the first row
// when a list is set) announces the chosen source.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "model_ex.h"
#include "svc_alarm.h"
#include "ticked_rows.h"

class TableViewEx;

namespace Ui {
class AlarmConfigSrcList;
}

// One row: a key that ticks and deletes go by (not shown), and the source.
struct AlarmSrcItem {
    int key = 0;
    CAlarmSrcBean source;
};

class AlarmSrcModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcModel(TableViewEx* view, QList<AlarmSrcItem>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Unticks all rows when all were ticked, else ticks exactly the rows shown.
    void ToggleCheckAll();
    // The ticked rows' keys.
    TickedRows<int, AlarmSrcItem>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<AlarmSrcItem>* m_rows;
    TickedRows<int, AlarmSrcItem> m_ticks;
};

class AlarmConfigSrcList : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSrcList(QWidget* parent = nullptr);
    ~AlarmConfigSrcList() override;

    // Editable: tick column and delete button shown.
    void SetEditable(bool editable);
    // Replaces the rows; read-only, the first row is chosen and announced.
    void SetAlarmSrcList(QList<CAlarmSrcBean>& sources);
    // Appends the sources not listed yet.
    void AddAlarmSrcList(QList<CAlarmSrcBean>& sources);
    // Every source in row order, hidden rows too.
    void GetAlarmSrcList(QList<CAlarmSrcBean>& sources);
    int GetAlarmSrcCount() const { return m_rows.size(); }

    AlarmSrcModel* Model() const { return m_model; }
    Ui::AlarmConfigSrcList* Form() const { return ui; }
    const QList<AlarmSrcItem>& Rows() const { return m_rows; }

signals:
    // The reference points into the rows and is valid during the emission only.
    void click_alarm_src(CAlarmSrcBean& source);

public slots:
    void on_btnSearch_clicked();
    void on_oKeyEdit_returnPressed();
    void on_btnDel_clicked();
    void OnClickTable(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);

private:
    Ui::AlarmConfigSrcList* ui;
    QList<AlarmSrcItem> m_rows;
    AlarmSrcModel* m_model = nullptr;
    bool m_editable = true;
};
