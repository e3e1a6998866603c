#pragma once
// Base of the plan's link action panels (live view, goto preset, alarm output): a channel
// tree, an add button and a table of the chosen channels with a tick box per row. Add
// takes the ticked channels not yet in the table, up to 16 rows and up to 256 actions of
// the kind in the whole plan; the owner tells the other sources' count through the
// panel's count signal, which must be connected directly.

#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <list>

#include "svc_types.h"

class DevicePanel;
class QFrame;
class QPushButton;

class LinkActionTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxTableActions = 16;
    static constexpr int kMaxPlanActions = 256;

    // True when every row's box is ticked, also for an empty table.
    bool IsAllChecked() const;

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    // Column 0 only: unticks every row when all are ticked, else ticks every row.
    void checkAll(int col);

protected:
    explicit LinkActionTable(QWidget* parent);

    // After the form is set up: names for the style sheet, the add icon and the table.
    void SetUpPanel(DevicePanel* tree, QTableWidget* table, QPushButton* add, QPushButton* del, QFrame* frame,
        const QStringList& headers, const QList<int>& widths);
    // Column 0's box, then column 1 (name, and the id as Qt::UserRole data) when the
    // library knows the channel; false when it does not.
    bool AddChannelCells(int row, CHN_ID id);
    // Widens the table (the tree gives way) so that the stretched last column is at least
    // the width given.
    void KeepLastColumnWide(int width);
    // Row id of column 1, -1 for a row without one.
    CHN_ID RowChannel(int row) const;
    // Empties the table, then one row per record in order, filled by fill(row, record).
    template <class Bean, class Fill> void ShowActions(const std::list<Bean>& actions, Fill fill)
    {
        m_table->clearContents();
        m_table->setRowCount(0);
        for (const Bean& action : actions) {
            const int row = m_table->rowCount();
            m_table->setRowCount(row + 1);
            fill(row, action);
        }
    }
    // Replaces the list's records with one per row that has a channel (column 1), each
    // default-constructed and completed by read(row, record).
    template <class Bean, class Read> void CollectActions(std::list<Bean>& actions, Read read) const
    {
        actions.clear();
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (!m_table->item(row, 1))
                continue;
            Bean action;
            read(row, action);
            actions.push_back(action);
        }
    }

    // Fills the new last row with a channel ticked in the tree.
    virtual void AddTreeChannel(int row, CHN_ID id) = 0;
    // Emits the panel's count signal for the other sources' actions of the kind.
    virtual void AskOtherActions(qint32& count) = 0;
    // The two limit notices, in the panel's own translation context.
    virtual QString TableLimitText() const = 0;
    virtual QString PlanLimitText() const = 0;

    QTableWidget* m_table = nullptr;

private:
    DevicePanel* m_tree = nullptr;
};
