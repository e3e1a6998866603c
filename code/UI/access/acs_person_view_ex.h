#pragma once
// The personnel table: the current person follows the row selection; a press outside
// the check column asks for that person's cards.

#include "svc_types.h"
#include "table_view_ex.h"

class AcsPersonViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AcsPersonViewEx(QWidget* parent = nullptr);

    COMMON_ID CurrentPersonId() const { return m_currentPersonId; }
    void SetCurrentPersonId(COMMON_ID id) { m_currentPersonId = id; }

signals:
    void SelectPersonSignal(COMMON_ID id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    COMMON_ID m_currentPersonId = -1;
};
