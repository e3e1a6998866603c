/*
 * Holds the data of the timeline (records, tags, locks, and the play, clip and lock times) and
 * hands their addresses to the model and the view, so a setter changes a field and then asks for a
 * repaint. Dates arrive from the calendar, the ruler or SetRecords and leave through date_changed.
 * All zooming goes through the slider. A one second timer keeps the play marker moving: normally
 * it asks outside for the play time, while in sync mode the form runs its own clock and sends out
 * the time instead.
 */
#include "playback_timeline_form.h"

#include <QDateTime>
#include <QEvent>
#include <QIcon>
#include <QScrollBar>
#include <cmath>

#include "custom_calendar.h"
#include "log_util.h"
#include "playback_timeline_delegate.h"
#include "record_result_model.h"
#include "screen_place.h"
#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "text_fit.h"
#include "time_line_view_header.h"
#include "timeline_view.h"
#include "ui_playback_timeline_form.h"

namespace {

const int kDateButtonWidth = 125;
const char* kDateFormat = "yyyy/MM/dd";
const char* kLabelOn = "QLabel{color:#ffffff;}";
const char* kLabelOff = "QLabel{color:#999999;}";
}

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlayBackTimelineForm)
{
    ui->setupUi(this);

    m_syncMode = false;
    // Needs the ruler from setupUi, but not the model, which is created further down.
    Reset();
    ui->tableView->viewport()->update();
    m_timer.setInterval(1000);

    pCalendar = new CustomCalendar(this);
    pCalendar->hide();
    pCalendar->setFixedSize(285, 240);
    // As a window of its own the calendar gets WindowDeactivate when the user clicks elsewhere,
    // and eventFilter hides it then.
    pCalendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    pCalendar->installEventFilter(this);
    connect(pCalendar, &CustomCalendar::calendar_clicked, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackTimelineForm::OnCalendarPageChanged);

    // The model gets addresses of this form's fields, so they must stay in place while it lives;
    // assign to m_records, do not swap it for another object.
    m_model = new RecordResultModel(ui->tableView, &m_records, &m_channel, &nPlayTime, &nClipStartTime);
    ui->tableView->setModel(m_model);
    Ruler()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableView->SetLockRange(&nLockStartTime, &nLockEndTime);

    ui->verticalSlider->setMaximum(11);
    ui->verticalSlider->setValue(1);
    // Called directly as well, because setValue emits nothing when the value is unchanged and the
    // ruler needs its first zoom level.
    on_verticalSlider_valueChanged(1);

    // setupUi matches on_... slots by the form's original object names, so the renaming must stay
    // after it.
    ui->frame_pane->setObjectName(QStringLiteral("FramePlaybackTimeLine"));
    ui->label_pbtime_top->setObjectName(QStringLiteral("LabelPlayBacktimeTop"));
    ui->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    ui->pushButton_zoomin->setObjectName(QStringLiteral("TimelineZoomin"));
    ui->pushButton_zoomout->setObjectName(QStringLiteral("TimelineZoomout"));
    ui->btnSearch->setObjectName(QStringLiteral("WallCalendar"));
    ui->btn_Timeline_Left->setObjectName(QStringLiteral("TimelineLeft"));
    ui->btn_Timeline_Right->setObjectName(QStringLiteral("TimelineRight"));
    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud3"));
    ui->frame_btnleft->setObjectName(QStringLiteral("FramePlaybacktimeBtnLeft"));
    ui->frame_left_in->setObjectName(QStringLiteral("FramePlaybacktimeLeftin"));
    ui->frame_btnright->setObjectName(QStringLiteral("FramePlaybacktimeBtnRight"));
    ui->frame_right_in->setObjectName(QStringLiteral("FramePlaybacktimeRighttin"));
    ui->btnNormal->setObjectName(QStringLiteral("PlaybacktimeNormal"));
    ui->btnEvent->setObjectName(QStringLiteral("PlaybacktimeEvent"));
    ui->btnVCA->setObjectName(QStringLiteral("PlaybacktimeVCA"));
    ui->btnSmart->setObjectName(QStringLiteral("PlaybacktimeSmart"));
    for (QLabel* label : {ui->label_Normal, ui->label_Event, ui->label_VCA, ui->label_Smart})
        label->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
    ui->label_Normal->setText(tr("Normal"));
    ui->label_Event->setText(tr("Event"));
    ui->label_Smart->setText(tr("Smart"));
    ui->label_VCA->setText(tr("VCA"));
    ui->btndateEdit->setIcon(QIcon(QStringLiteral(":/pic/button/calendar.png")));
    ui->btndateEdit->setIconSize(QSize(24, 24));
    // As wide as the date and its calendar icon need in the font.
    KeepWideForText(ui->btndateEdit, kDateButtonWidth, true);
    ui->btnSearch->hide();
    // The rows sit under the ruler beside their labels, whatever height is left below.
    ui->horizontalLayout_2->setAlignment(ui->tableView, Qt::AlignTop);
    ColourLabels();

    connect(ui->tableView, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(ui->tableView, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel);
    connect(ui->tableView, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    connect(ui->tableView, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    // dateChanged is the form's own signal back to itself, sent by SetRecords; date_changed is the
    // one meant for the outside.
    connect(this, &PlayBackTimelineForm::dateChanged, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(ui->btn_Timeline_Left, &QPushButton::clicked, Ruler(), &TimeLineViewHeader::onClickLeft);
    connect(ui->btn_Timeline_Right, &QPushButton::clicked, Ruler(), &TimeLineViewHeader::onClickRight);
    // The ruler asks while it paints: the rows repaint once its painter has ended.
    connect(Ruler(), &TimeLineViewHeader::sig_repaint, this, &PlayBackTimelineForm::OnRepaint, Qt::QueuedConnection);
    connect(ui->btnSearch, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(&m_timer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);
    m_timer.start();

    ui->tableView->verticalScrollBar()->hide();
    ui->verticalSlider->hide();
    ui->frame_btnleft->show();
    ui->btndateEdit->show();
    ui->btnSmart->hide();
    ui->label_Smart->hide();
    // Same state as SetPlaybackType sets for a type other than 300.
    Ruler()->bCrossDay = true;
    ui->tableView->SetTagList(&m_tags);
    ui->tableView->SetLockList(&m_locks);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    // Stopped first, so no tick reaches a form that is being taken apart.
    m_timer.stop();
    delete pCalendar;
    pCalendar = nullptr;
    // The view must not hold the model when it is deleted.
    ui->tableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

TimelineView* PlayBackTimelineForm::View() const
{
    return ui->tableView;
}

TimeLineViewHeader* PlayBackTimelineForm::Ruler() const
{
    return ui->tableView->Header();
}

void PlayBackTimelineForm::Refresh()
{
    if (!m_model)
        return;
    m_model->RefreshModel();
}

void PlayBackTimelineForm::ColourLabels()
{
    QLabel* labels[3] = {ui->label_center, ui->label_device, ui->label_backup};
    const int sources[3] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};
    // No label is lit when the source is none of the three.
    for (int i = 0; i < 3; ++i)
        labels[i]->setStyleSheet(QLatin1String(nPlaySource == sources[i] ? kLabelOn : kLabelOff));
}

// Puts the times back to -1, meaning none, and stops the sync clock. Tags, locks and the play
// source stay, and the rows are not refreshed; Clear does that part.
void PlayBackTimelineForm::Reset()
{
    m_syncMode = false;
    m_clockRunning = false;
    m_tickCounter = 0;
    m_channel = -1;
    m_clockSpeed = PLAY_SPEED_NORMAL;
    nLockStartTime = -1;
    nLockEndTime = -1;
    nPlayTime = -1;
    nClipStartTime = -1;
    Ruler()->SetPlayTime(-1);
    const QDate today = QDate::currentDate();
    ui->btndateEdit->setText(today.toString(QLatin1String(kDateFormat)));
    // Noon as the centre puts the day's two halves evenly on both sides.
    Ruler()->SetCenterTime(static_cast<int>(QDateTime(today, QTime(12, 0, 0)).toSecsSinceEpoch()));
    m_records.clear();
}

void PlayBackTimelineForm::Clear()
{
    m_records.clear();
    m_tags.clear();
    m_locks.clear();
    // In sync mode SetPlaySource ignores its argument, so the sync source stays marked even after
    // a clear.
    SetPlaySource(static_cast<RECORD_SRC_E>(0));
    Refresh();
}

// Replaces the recordings and shows the device row alone. Null records empty the timeline.
void PlayBackTimelineForm::SetRecords(CHN_ID channel, QDate date, QMap<RECORD_SRC_E, RECORD_LIST>* records,
                                      int recordType, int clipStart)
{
    m_channel = channel;
    nClipStartTime = clipStart;
    // In sync mode the play time belongs to the form's own clock and must survive a change of
    // records.
    if (!m_syncMode) {
        nPlayTime = -1;
        Ruler()->SetPlayTime(-1);
    }
    // The caller may pass this form's own map, which then needs no copy and must not be cleared.
    if (records && records != &m_records)
        m_records = *records;
    else if (!records)
        m_records.clear();
    Refresh();
    ui->tableView->SetRecordType(recordType);
    ShowSourceRows(false, true, false);

    QString name;
    CChannelBean bean;
    CServiceManager* svc = CServiceManager::GetInstance();
    // If the channel is not positive or the lookup fails, the name stays empty and blanks the
    // title.
    if (channel > 0 && svc && svc->GetChnInfo(channel, bean) == 0)
        name = QString::fromUtf8(bean.strName.c_str());
    emit sig_strChnName(name);

    // Compared with the shown text to end a loop: dateChanged leads to SetDate, which updates the
    // text before date_changed goes out. A receiver that answers with SetRecords for the same date
    // finds equal text here and nothing more is sent.
    if (ui->btndateEdit->text() != date.toString(QLatin1String(kDateFormat)))
        emit dateChanged(date);
}

void PlayBackTimelineForm::SetTags(CHN_ID channel, QDate, std::list<CPlaybackTagInfo>& tags)
{
    m_channel = channel;
    // Same rule as in SetRecords: the sync clock keeps its marker.
    if (!m_syncMode) {
        nPlayTime = -1;
        Ruler()->SetPlayTime(-1);
    }
    if (&tags != &m_tags)
        m_tags = tags;
    Refresh();
}

// Unlike SetTags this leaves the play time alone, so locks can be reloaded during playback.
void PlayBackTimelineForm::SetLocks(CHN_ID channel, QDate, std::list<CPlaybackLockInfo>& locks)
{
    m_channel = channel;
    if (&locks != &m_locks)
        m_locks = locks;
    Refresh();
}

void PlayBackTimelineForm::SetPlaySource(RECORD_SRC_E source)
{
    // In sync mode the source chosen in OnPlayRecord wins over the argument.
    nPlaySource = m_syncMode ? nSyncSource : source;
    ui->tableView->SetPlaySource(&nPlaySource);
    ui->tableView->viewport()->update();
    ColourLabels();
}

void PlayBackTimelineForm::ShowSourceRows(bool center, bool device, bool backup)
{
    const bool shown[3] = {center, device, backup};
    QLabel* labels[3] = {ui->label_center, ui->label_device, ui->label_backup};
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        ui->tableView->setRowHidden(row, !shown[row]);
        labels[row]->setVisible(shown[row]);
        count += shown[row] ? 1 : 0;
    }
    // 16 for the ruler plus 26 per row: one row gives 42, three give 94. With no row shown the
    // former limit stays.
    if (count > 0)
        ui->tableView->setMaximumHeight(16 + 26 * count);
}

void PlayBackTimelineForm::SetPlayTime(N_TIME_T t)
{
    // The sync clock writes nPlayTime on each tick, so times from outside are ignored meanwhile.
    if (m_syncMode)
        return;
    nPlayTime = t;
    Ruler()->SetPlayTime(t);
    ui->tableView->viewport()->update();
    // update() just queues a paint; repaint() draws the form at once.
    repaint();
}

void PlayBackTimelineForm::GetPlayMarker(int* out)
{
    if (out)
        *out = Ruler()->PlayTime();
}

// Moves the view without emitting date_changed, so a caller that has already handled the date gets
// no echo. The zoom also goes back to its starting level.
void PlayBackTimelineForm::SetDate(QDate date)
{
    Ruler()->SetCenterTime(static_cast<int>(QDateTime(date, QTime(12, 0, 0)).toSecsSinceEpoch()));
    ui->verticalSlider->setValue(1);
    ui->btndateEdit->setText(date.toString(QLatin1String(kDateFormat)));
}

void PlayBackTimelineForm::SetPlaybackType(int type)
{
    ui->tableView->SetPlaybackType(type);
    // Type 300 has no date button and stays within one day; its own button and label take the
    // freed place.
    const bool smart = type == 300;
    ui->frame_btnleft->setVisible(!smart);
    ui->btndateEdit->setVisible(!smart);
    ui->btnSmart->setVisible(smart);
    ui->label_Smart->setVisible(smart);
    Ruler()->bCrossDay = !smart;
    if (smart)
        ui->label_backup->hide();
}

void PlayBackTimelineForm::SetCrossDay(bool on)
{
    Ruler()->bCrossDay = on;
}

void PlayBackTimelineForm::SetBottomPanelVisible(bool visible)
{
    ui->oPanel->setVisible(visible);
}

void PlayBackTimelineForm::SetTitleVisible(bool visible)
{
    ui->oTitle->setVisible(visible);
}

void PlayBackTimelineForm::SetSearchButtonVisible(bool visible)
{
    ui->btnSearch->setVisible(visible);
}

void PlayBackTimelineForm::SetSyncMode(bool on)
{
    // Switches the mode alone. Speed, time and pause of the clock have their own setters, and a
    // running clock is not stopped here.
    m_syncMode = on;
}

void PlayBackTimelineForm::SetSyncSpeed(tagPlaybackSpeed speed)
{
    m_clockSpeed = speed;
}

void PlayBackTimelineForm::SetSyncTime(int seconds)
{
    m_clock = seconds;
}

void PlayBackTimelineForm::SetSyncPaused(bool paused)
{
    m_clockRunning = !paused;
    // A clock that was never set starts at the ruler's start time; a positive one resumes where it
    // stood.
    if (!paused && m_clock <= 0)
        m_clock = Ruler()->GetStartTime();
}

N_TIME_T PlayBackTimelineForm::GetStartTime()
{
    return Ruler()->GetStartTime();
}

// Outside sync mode the request is just passed on. In sync mode the clock jumps to the chosen time
// and runs from there.
void PlayBackTimelineForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!m_syncMode) {
        emit playRecord(time, source);
        return;
    }
    m_clockRunning = true;
    // Must be set before SetPlaySource, which reads nSyncSource in sync mode.
    nSyncSource = source;
    m_clock = time;
    // Starting at 1 makes the fifth tick from now send the first sync_play_time; 0 would send it
    // on the very next tick.
    m_tickCounter = 1;
    SetPlaySource(source);
    emit playSyncRecord(time, source);
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate date)
{
    // Just the text follows. SetDate would also centre the ruler on noon and reset the zoom,
    // undoing the movement that caused this signal.
    ui->btndateEdit->setText(date.toString(QLatin1String(kDateFormat)));
    emit date_changed(date);
}

// Serves both a click in the calendar and the dateChanged sent by SetRecords.
void PlayBackTimelineForm::OnEditDateChanged(QDate date)
{
    SetDate(date);
    pCalendar->hide();
    emit date_changed(date);
}

void PlayBackTimelineForm::OnCalendarPageChanged(int year, int month)
{
    // The first day stands for the whole month whose recording days are asked for.
    emit pop_calendar_daliyrec(QDate(year, month, 1));
}

void PlayBackTimelineForm::OnSetChnName(QString name)
{
    ui->label_pbtime_top->setText(name);
}

void PlayBackTimelineForm::OnRepaint()
{
    ui->tableView->viewport()->repaint();
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    if (pCalendar->isVisible()) {
        pCalendar->hide();
        return;
    }
    // The button's text is where the chosen date is kept, so it must be written and read with the
    // same kDateFormat.
    const QDate date = QDate::fromString(ui->btndateEdit->text(), QLatin1String(kDateFormat));
    pCalendar->SetDateTime(QDateTime(date, QTime(0, 0, 0)));
    const QPoint pos = ui->btndateEdit->mapToGlobal(QPoint(0, 0));
    ScreenPlace::Move(pCalendar, QPoint(pos.x() - 20, pos.y() - pCalendar->width()), this);
    // Old day marks are dropped before showing; the signal below asks for those of the current
    // month.
    pCalendar->ClearRecordMonth();
    pCalendar->show();
    pCalendar->raise();
    emit pop_calendar_daliyrec(date);
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* pInfo)
{
    // A lock being marked uses the same two fields, and showing another lock would overwrite it.
    if (LockBeingMarked())
        return;
    // Null takes the range off the timeline.
    nLockStartTime = pInfo ? pInfo->nBegin : -1;
    nLockEndTime = pInfo ? pInfo->nEnd : -1;
    ui->tableView->viewport()->update();
    update();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& oInfo)
{
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        // Matched by id, and just the first match is removed.
        if (it->strId == oInfo.strId) {
            m_locks.erase(it);
            break;
        }
    }
    // Clearing the start is enough, since the delegate draws a range only when its start is above
    // 0. A range still being marked is kept.
    if (!LockBeingMarked())
        nLockStartTime = -1;
    Ruler()->viewport()->update();
    ui->tableView->viewport()->update();
    update();
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    // The slider clamps the value to its range, so clicks at either end do nothing; a change
    // reaches the ruler through on_verticalSlider_valueChanged.
    ui->verticalSlider->setValue(ui->verticalSlider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() - 1);
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int value)
{
    // Slider and ruler count in opposite directions: slider 1 is level 10 and slider 11 is level
    // 0.
    Ruler()->SetZoomLevel(11 - value);
}

void PlayBackTimelineForm::OnTimelineWheel(bool up)
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() + (up ? 1 : -1));
}

// Runs once a second. The sync clock advances by the speed factor, and every fifth running tick
// sends the time out.
void PlayBackTimelineForm::OnSyncTimeOut()
{
    if (!m_syncMode) {
        // The answer is expected through SetPlayTime, which accepts times in this mode.
        emit get_play_time();
        return;
    }
    if (m_clockRunning) {
        const double m = CCommonUtil::GetPlaybackSpeedMagnification(m_clockSpeed);
        // One tick is one second, so a factor of 2 moves the clock by 2, or 10 over five ticks.
        m_clock += m * 1000 / 1000;
        // The counter runs 1, 2, 3, 4, 5 and then returns to 1 with a signal.
        if (m_tickCounter % 5 != 0) {
            ++m_tickCounter;
        } else {
            m_tickCounter = 1;
            // The last argument is the distance covered in five ticks, 10 at a factor of 2. fabs
            // keeps it positive should the factor be negative.
            emit sync_play_time(nSyncSource, static_cast<N_TIME_T>(m_clock), static_cast<N_TIME_T>(std::fabs(5 * m)));
        }
    }
    // Also done while paused, so the marker shows a time given by SetSyncTime at the next tick.
    nPlayTime = static_cast<int>(m_clock);
    Ruler()->SetPlayTime(nPlayTime);
    ui->tableView->viewport()->update();
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pCalendar && event->type() == QEvent::WindowDeactivate) {
        pCalendar->hide();
        // Returning true ends the handling of this event; others go on to QWidget.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
