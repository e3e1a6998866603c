/*
 * Links the grid's cells to the pictures they hold: clicks and changes of the current cell arrive
 * through QTableWidget's own signals, and PicAt turns their coordinates into a picture or null.
 * Clicks leave as picture ids; the highlight is set on the pictures themselves, as the table's
 * selection is switched off. The check box methods walk the grid on each call, so the boxes are
 * the only record kept here of what is checked.
 */
#include "pic_table_widget.h"

#include <QCheckBox>
#include <QHeaderView>

#include "face_show_pictrue_wdt.h"

PicTableWidget::PicTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setVisible(false);
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
    connect(this, &QTableWidget::currentCellChanged, this, &PicTableWidget::OnCurrentCellChanged);
}

PicTableWidget::~PicTableWidget() = default;

// The cast gives null for a cell without a widget, a widget of another class or coordinates
// outside the grid, so callers need only one test.
FaceShowPictrueWdt* PicTableWidget::PicAt(int row, int column) const
{
    return qobject_cast<FaceShowPictrueWdt*>(cellWidget(row, column));
}

void PicTableWidget::OnCellClicked(int row, int column)
{
    if (FaceShowPictrueWdt* pic = PicAt(row, column))
        emit picClicked(pic->GetId());
}

void PicTableWidget::OnCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    // With no previous cell Qt passes -1 for row and column; PicAt then gives null and only the
    // new cell is touched.
    if (FaceShowPictrueWdt* previous = PicAt(previousRow, previousColumn))
        previous->SetSelected(false);
    if (FaceShowPictrueWdt* current = PicAt(currentRow, currentColumn))
        current->SetSelected(true);
}

void PicTableWidget::SetAllChecked(bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (FaceShowPictrueWdt* pic = PicAt(row, column); pic && pic->GetCheckBox())
                pic->GetCheckBox()->setChecked(checked);
}

bool PicTableWidget::IsAllChecked()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (FaceShowPictrueWdt* pic = PicAt(row, column))
                if (!pic->GetCheckBox() || !pic->GetCheckBox()->isChecked())
                    return false;
    return true;
}

void PicTableWidget::GetCheckedIds(QList<int>& ids)
{
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (FaceShowPictrueWdt* pic = PicAt(row, column); pic && pic->GetCheckBox() && pic->GetCheckBox()->isChecked())
                ids.append(pic->GetId());
}

// Only adds checks: with 3 checked and ids {5}, both end up checked. Call SetAllChecked(false)
// first to end with the given ids alone.
void PicTableWidget::SetCheckedIds(const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (FaceShowPictrueWdt* pic = PicAt(row, column);
                pic && pic->GetCheckBox() && ids.contains(pic->GetId()))
                pic->GetCheckBox()->setChecked(true);
}

void PicTableWidget::SetCurrentPic(int id)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (FaceShowPictrueWdt* pic = PicAt(row, column); pic && pic->GetId() == id) {
                // The highlight follows through OnCurrentCellChanged, so it is not set here.
                setCurrentCell(row, column);
                break;
            }
        }
    }
}
