#pragma once
// What the door, zone and partition tables share: six columns (check, name, device,
// online state, door or alarm state, row buttons), the row a cell button sits in, the
// checked ids and the report of a command. Every id is a whole channel id.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <list>

#include "svc_manager.h"

class QObject;
class QPushButton;
class QTableWidget;

namespace AccessPointRows {

enum Column { kColCheck, kColName, kColDevice, kColStatus, kColState, kColAction, kColCount };

// Gives the tree's caption button the panels' shared name "PanelCtrl" and styles it anew
// (the tree's first load already polished the form under the design name).
void NameCaption(QPushButton* caption);
// Headers (the first "√"), widths and the settings the three tables share.
void SetUpTable(QTableWidget* table, const QStringList& headers);
// Columns 0 to 3 of a row; false for an offline point, whose columns 4 and 5 stay empty.
bool FillCommonCells(QTableWidget* table, int row, const CDeviceBean& device, const CChannelBean& point,
    const QString& online, const QString& offline);
// Column 4: the state as a display-only button, with its picture when one is given.
void SetStateCell(QTableWidget* table, int row, const QString& text, const QString& icon);
// Column 5: two buttons without text in a centred container; returns them in order.
void AddActionCell(QTableWidget* table, int row, const QString& firstName, const QString& firstTip,
    const QString& secondName, const QString& secondTip, QPushButton** first, QPushButton** second);
// The row of the cell holding a row button, by the top-left corner of its container;
// -1 when no row is there.
int ButtonRow(QTableWidget* table, QPushButton* button);
// The ids of the checked rows, in table order.
QList<CHN_ID> CheckedIds(const QTableWidget* table);
// Fills the table anew through refill, keeping the checks of the rows whose ids stay and
// the scroll place.
void Refill(QTableWidget* table, const std::function<void()>& refill);
// Fills a table again through Refill 500 ms after the last change of the device lists
// (0/35: a device, door or alarm point changed, here or in another program), so that the
// shown states follow the store; attached to the library while it lives.
class RowsFollower : public QObject, public IObserver<CEventBean>
{
public:
    RowsFollower(QTableWidget* table, std::function<void()> refill);
    ~RowsFollower() override;
    RowsFollower(const RowsFollower&) = delete;
    RowsFollower& operator=(const RowsFollower&) = delete;
    // On the library's thread: only starts the timer on the GUI thread.
    void Update(CEventBean& event) override;

private:
    QTableWidget* m_table;
    std::function<void()> m_refill;
    QTimer m_timer;
};
// One batch item per id, in order.
std::list<CBatchTaskResult> Batch(const QList<CHN_ID>& ids);
// A failure notice with the text.
void ShowFailure(const QString& text);
// A whole call's failure as its code's text; else the failed items' summary, if any.
void ReportCommand(int result, const std::list<CBatchTaskResult>& items);
// A log line with the form's own source file.
void Log(const char* source, int level, int line, const QString& text);

} // namespace AccessPointRows
