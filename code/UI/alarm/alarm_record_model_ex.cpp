/*
 * Serves alarm records to a table and opens a video window for the source of a chosen row. The
 * records belong to the caller, while ticks are held by alarm id and so survive sorting, which
 * swaps list entries through OnChangePos. A preview goes from openPreviewSlot to OpenPlayWindow,
 * which checks the device, looks for recordings, then creates or reuses the window and places it
 * beside the cursor. Open windows are kept in m_playWnds by source id and leave it when they
 * report being closed or when hideViewSlot closes them all.
 */
#include "alarm_record_model_ex.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QTableView>
#include <QThread>

#include "alarm_record_form.h"
#include "pop_info.h"
#include "screen_place.h"
#include "svc_manager.h"
#include "table_view_ex.h"
#include "txt_err_code.h"
#include "video_play_dlg.h"
#include "widget_form.h"

namespace {

const char* const kLatestLogSource = "code/UI/alarmrecord_latest";
// A device counts as online when its status equals one of these three codes; every other value is
// refused as offline.
const int kStateOnline = 0;
const int kStateOnline2 = 2014;
const int kStateOnline3 = 5095;
// Devices whose recordings are searched around an alarm.
const int kTypeSearchable1 = 36865;
const int kTypeSearchable2 = 36871;
const int kSourceDevice = 2;
const int kRecordTypeAll = 18;
const int kCursorGap = 33;

void LatestLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kLatestLogSource, line, text);
}

} // namespace

// The cast gives null for a view that is not a TableViewEx, which is why m_view is tested before
// it is used.
ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent)
    : ModelEx(qobject_cast<TableViewEx*>(view), parent), m_records(records),
      m_ticks(records, [](const CAlarmBean& alarm) { return alarm.lAlarmId; }, m_view)
{
    FillHeader();
    // The direct connection makes the swap happen inside the emit, so the list is already in its
    // new order when the sender goes on.
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos, Qt::DirectConnection);
}

void ALarmRecordModelEx::FillHeader()
{
    m_headerLabels << QStringLiteral("√") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type")
                   << tr("Alarm Level") << tr("Remarks") << tr("Preview");
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_records ? 0 : m_records->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_records || index.row() >= m_records->size())
        return QVariant();
    const CAlarmBean& alarm = m_records->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColTime:
            return QString::fromStdString(alarm.strTime);
        case ColSource:
            return QString::fromStdString(alarm.strSrcName);
        case ColType:
            return QString(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType));
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(alarm.lAlarmId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck && m_records && index.row() < m_records->size()) {
        const int state = value.toInt();
        // A partly checked state is accepted but changes nothing; only the two plain states reach
        // the ticks.
        if (state != Qt::Unchecked && state != Qt::Checked)
            return true;
        m_ticks.TickRow(index.row(), state == Qt::Checked);
        emit dataChanged(index, index);
    }
    return true;
}

void ALarmRecordModelEx::FilterRows(const QString& /*keyword*/)
{
    if (!m_view || !m_records)
        return;
    // With shown levels {1, 2} a row of level 3 is hidden. An empty level list hides every row.
    for (int row = 0; row < m_records->size(); ++row)
        m_view->setRowHidden(row, !m_levels.contains(m_records->at(row).nLevel));
}

void ALarmRecordModelEx::CheckAllRows()
{
    m_ticks.Toggle();
    RefreshModel();
}

void ALarmRecordModelEx::OnChangePos(int a, int b)
{
    if (!m_records || a < 0 || b < 0 || a >= m_records->size() || b >= m_records->size())
        return;
    // Only the records move. Ticks need no update because they are looked up by alarm id, not by
    // row.
    m_records->swapItemsAt(a, b);
}

void ALarmRecordModelEx::hideViewSlot()
{
    // The loop runs over a copy of the keys because closing a window can call wdtClosedSelfSlot,
    // which removes its entry from the map. The value is looked up anew each time and may be null
    // by then.
    for (long long key : m_playWnds.keys())
        if (WidgetForm* wnd = m_playWnds.value(key))
            wnd->close();
    m_playWnds.clear();
}

void ALarmRecordModelEx::openPreviewSlot(int row)
{
    if (!m_records || row < 0 || row >= m_records->size())
        return;
    const CAlarmBean& alarm = m_records->at(row);
    QDateTime time = QDateTime::fromString(QString::fromStdString(alarm.strTime), "yyyy-MM-dd HH:mm:ss");
    // The alarm text is taken as local time and turned into seconds since the epoch for the record
    // search.
    time.setTimeSpec(Qt::LocalTime);
    OpenPlayWindow(alarm.lSrcId, N_TIME_T(time.toSecsSinceEpoch()));
}

void ALarmRecordModelEx::OpenPlayWindow(long long sourceId, N_TIME_T alarmTime)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    if (svc->DevGetElement(sourceId, device) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The device does not exist.")));
        return;
    }
    if (device.statusCode != kStateOnline && device.statusCode != kStateOnline2 && device.statusCode != kStateOnline3) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The device is offline.")));
        return;
    }
    // Such a device gets no window and, unlike the two refusals above, no message.
    if (device.lSecondId == -1)
        return;
    const QString title = QString::fromUtf8(device.strName.c_str());

    bool recorded = false;
    N_TIME_T start = alarmTime;
    N_TIME_T end = alarmTime;
    std::list<CRecordBean> records;
    // Other device types skip the search and go on to live video. A failed or empty search shows
    // its message and also leaves recorded false, so a new window plays live.
    if (device.nType == kTypeSearchable1 || device.nType == kTypeSearchable2) {
        CAlarmParam param;
        svc->GetSysConfig(SYS_CFG_ALARM, &param);
        // With 10 seconds before and 30 after, an alarm at second 1000 is searched from 990 to
        // 1030.
        start = alarmTime - param.nPlayBefore;
        end = alarmTime + param.nPlayAfter;
        const int ret = svc->AvSearchRecord(sourceId, kSourceDevice, kRecordTypeAll, start, end, records);
        if (ret != 0)
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        else if (records.empty())
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No recording found within the specified period of time.")));
        else
            recorded = true;
    }

    // One window per source: if it is already open, new recordings are played in it. Without
    // recordings it keeps what it is playing and is only moved and raised.
    WidgetForm* wnd = m_playWnds.value(sourceId);
    const bool opened = wnd != nullptr;
    if (opened) {
        if (recorded)
            wnd->GetVideoPlayDlg()->PlayRecords(sourceId, start, end, records);
    } else {
        wnd = new WidgetForm(!recorded);
        wnd->setParent(m_view, WidgetForm::kOpenerFlags);
        wnd->SetTitle(title);
        wnd->m_key = sourceId;
        connect(wnd, &WidgetForm::wdtClosedSelf, this, &ALarmRecordModelEx::wdtClosedSelfSlot);
        if (recorded)
            wnd->GetVideoPlayDlg()->PlayRecords(sourceId, start, end, records);
        else
            wnd->GetVideoPlayDlg()->PlayLive(sourceId);
    }
    if (!opened) {
        // Shown first: the window takes its laid-out size, by which it is placed.
        wnd->show();
        m_playWnds.insert(sourceId, wnd);
    }
    const QPoint cursor = QCursor::pos();
    // The window's right edge lands 33 pixels left of the cursor. With the cursor at x 1000 and a
    // frame 301 wide, x is 1000 - 33 - 300 = 667 and the last pixel column is 967.
    wnd->move(cursor.x() - kCursorGap - (wnd->frameGeometry().width() - 1), cursor.y());
    KeepPlayWindowInView(wnd);
    // This runs last, so the screen limit has the final say over the position chosen from the
    // view.
    ScreenPlace::KeepInside(wnd, m_view);
    if (opened)
        wnd->raise();
}

void ALarmRecordModelEx::wdtClosedSelfSlot(WidgetForm* pPlayWdt)
{
    if (!pPlayWdt)
        return;
    // The entry goes first, so a later preview of this source creates a new window instead of
    // finding one that is about to be deleted.
    m_playWnds.remove(pPlayWdt->m_key);
    // The window is still inside its close handling.
    pPlayWdt->deleteLater();
}

void ALarmRecordModelEx::KeepPlayWindowInView(QWidget* window)
{
    if (!window) {
        LatestLog(4, __LINE__, QStringLiteral("pPlayWdt is null"));
        return;
    }
    if (!m_view)
        return;
    const int top = m_view->mapToGlobal(QPoint(0, 0)).y();
    const int height = m_view->height();
    const QRect frame = window->frameGeometry();
    // A view from y 100 with height 400 ends at 500; a window at 350 with height 200 would reach
    // 550 and is moved to 300. The bottom is tested first, so a window taller than the view lines
    // up with the bottom edge and sticks out above.
    if (frame.y() + frame.height() > top + height)
        window->move(frame.x(), top + height - frame.height());
    else if (frame.y() < top)
        window->move(frame.x(), top);
}
