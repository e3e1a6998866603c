/*
 * Hosts the latest and history tabs and supplies the texts and colours for alarm types, groups and
 * levels. While the page is not built, it observes alarms itself: Update() copies each one and
 * queues it, and OnEarlyAlarm() collects them, newest first. Once the page is built, it stops
 * observing, drains the queue and hands the collection to the latest list. The mutex guards only
 * the set of copies in flight; the collection and the flags belong to the GUI thread.
 */
#include "alarm_record_form.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>

#include "alarm_record_history.h"
#include "alarm_record_latest.h"
#include "svc_manager.h"
#include "ui_alarm_record_form.h"

namespace {

const char* const kFormLogSource = "code/UI/alarmrecord_form";

void FormLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kFormLogSource, line, text);
}

struct AlarmTypeName {
    int code;
    const char* text;
};

// Searched by code, so gaps and order do not matter. QT_TRANSLATE_NOOP only marks the text for the
// translation tools; the translation happens at lookup, under the same context name.
const AlarmTypeName kAlarmTypeNames[] = {
    {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal")},
    {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
    {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
    {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
    {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
    {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
    {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
    {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
    {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
    {501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")},
    {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
    {503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")},
    {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
    {505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Started")},
    {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Ended")},
    {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
    {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
    {601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")},
    {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
    {901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")},
    {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
    {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
    {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
    {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
    {906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")},
    {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
    {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
    {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist")},
    {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Blacklist Cleared")},
    {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist")},
    {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Whitelist Cleared")},
    {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
    {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
    {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
    {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
    {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
    {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist")},
    {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Blacklist Cleared")},
    {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
    {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
    {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
    {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
};

// Found by position, counted from kFirstAlarmGroup: group 5003 is index 3, "VCA". A new entry must
// go at the end, or the later groups change their names.
const char* const kAlarmGroupNames[] = {
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Device"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "System"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Event"),
};
const int kFirstAlarmGroup = 5000;

// The level is the index, so the number in the text is one higher: level 0 is "Level 1".
const char* const kAlarmLevelNames[] = {
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 1"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 2"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 3"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 4"),
    QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 5"),
};
// Bounds the lookups in both the names above and the colour table, so all three change together.
const int kAlarmLevels = 5;

} // namespace

AlarmRecordForm::AlarmRecordForm(QWidget* parent) : PageForm(parent)
{
    BuildNowOrLater();
    if (!IsBuilt()) {
        // Alarms are received from the start, as the latest list would.
        connect(this, &AlarmRecordForm::early_alarm, this, &AlarmRecordForm::OnEarlyAlarm, Qt::QueuedConnection);
        m_watching = true;
        // Attached last, because Update() may be called from the library's thread as soon as this
        // is done, and the queued connection must already exist.
        CServiceManager::GetInstance()->AlarmAttachEvent(static_cast<IObserver<CAlarmBean>*>(this));
    }
}

// Detaching comes first, so that the service no longer holds this observer. Queued calls still
// pending die with the object and never reach OnEarlyAlarm(), so the copies they point to are
// freed through the set. ui is null if the page was never built.
AlarmRecordForm::~AlarmRecordForm()
{
    StopEarlyAlarms();
    delete ui;
    QMutexLocker lock(&m_queuedMutex);
    qDeleteAll(m_queued);
    m_queued.clear();
}

void AlarmRecordForm::BuildPage()
{
    ui = new Ui::AlarmRecordForm;
    ui->setupUi(this);
}

void AlarmRecordForm::InitWhileWaiting()
{
    // Each login starts the list afresh, as ResetPage does.
    m_early.clear();
}

void AlarmRecordForm::PageBuilt()
{
    // The list observes for itself now; what reached this page goes to it, queued copies too.
    StopEarlyAlarms();
    // StopEarlyAlarms() has cleared m_watching. This flag makes OnEarlyAlarm() still collect the
    // copies delivered by the next call, so that they reach the list in one batch with the earlier
    // ones.
    m_collecting = true;
    // Delivers the queued calls for this object at once instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_collecting = false;
    ui->oLatestForm->AddEarlier(m_early);
    m_early.clear();
}

// May be called twice, from PageBuilt() and again from the destructor; the flag lets only the
// first call detach.
void AlarmRecordForm::StopEarlyAlarms()
{
    if (!m_watching)
        return;
    m_watching = false;
    CServiceManager::GetInstance()->AlarmDetachEvent(static_cast<IObserver<CAlarmBean>*>(this));
}

// The slot runs later on another thread, so it needs a copy of its own rather than the caller's
// object.
void AlarmRecordForm::Update(CAlarmBean& alarm)
{
    auto* copy = new CAlarmBean(alarm);
    {
        // The copy is entered before the signal goes out. Otherwise the GUI thread could handle it
        // first, miss it in the set and return without freeing it. The lock ends before the emit.
        QMutexLocker lock(&m_queuedMutex);
        m_queued.insert(copy);
    }
    emit early_alarm(copy);
}

// Taking the pointer out of the set makes this call its owner; a pointer not found there is
// neither read nor deleted.
void AlarmRecordForm::OnEarlyAlarm(CAlarmBean* alarm)
{
    {
        QMutexLocker lock(&m_queuedMutex);
        if (!m_queued.remove(alarm))
            return;
    }
    // Three cases: while waiting or draining, the alarm joins the collection; with the page built,
    // a late one goes straight to the latest list; otherwise it is dropped. The copy is deleted in
    // each of them.
    if (m_watching || m_collecting) {
        // The newest goes in front, so trimming at kMaxAlarms drops the oldest.
        m_early.prepend(*alarm);
        if (m_early.size() > AlarmRecordLatest::kMaxAlarms)
            m_early.removeLast();
    } else if (ui) {
        ui->oLatestForm->AddEarlier({*alarm});
    }
    delete alarm;
}

// Uses ui without building it, so the page must already be built here.
void AlarmRecordForm::InitPage()
{
    ui->oLatestForm->ResetPage();
    ui->oHistoryForm->ResetPage();
    ui->tabWidget->setCurrentIndex(0);
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    // Building comes before the range check, so even an ignored tab number creates the page.
    EnsureBuilt();
    if (tab == 0 || tab == 1)
        ui->tabWidget->setCurrentIndex(tab);
}

int AlarmRecordForm::CurrentTab() const
{
    // Asking does not build the page; -1 means there are no tabs yet.
    return ui ? ui->tabWidget->currentIndex() : -1;
}

QTabWidget* AlarmRecordForm::Tabs()
{
    EnsureBuilt();
    return ui->tabWidget;
}

AlarmRecordLatest* AlarmRecordForm::Latest()
{
    EnsureBuilt();
    return ui->oLatestForm;
}

AlarmRecordHistory* AlarmRecordForm::History()
{
    EnsureBuilt();
    return ui->oHistoryForm;
}

const QString& AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_E type, long long subType)
{
    static QString text;
    // These two types take their name from the service by sub-type. If that query fails, the
    // general name of the type stands in, without a log entry.
    if (type == ALARM_TYPE_ALARM_PANEL || type == ALARM_TYPE_DOOR_ACCESS) {
        std::string name;
        if (CServiceManager::GetInstance()->AlarmGetSubTypeName(subType, name) == 0)
            text = QString::fromUtf8(name.c_str());
        else
            text = type == ALARM_TYPE_ALARM_PANEL ? tr("Alarm Control Panel") : tr("Door Access Control");
        return text;
    }
    for (const AlarmTypeName& entry : kAlarmTypeNames) {
        if (entry.code == type) {
            text = QCoreApplication::translate("AlarmRecordForm", entry.text);
            return text;
        }
    }
    FormLog(4, __LINE__, QString("Invalid alarm type [%1]").arg(int(type)));
    text.clear();
    return text;
}

const QString& AlarmRecordForm::GetAlarmGroupText(int group)
{
    static QString text;
    // Group 5008 gives 8, the last index; 5009 gives 9 and a text of "". Unlike types and levels,
    // an unknown group is not logged.
    const int i = group - kFirstAlarmGroup;
    if (i >= 0 && i < int(sizeof(kAlarmGroupNames) / sizeof(kAlarmGroupNames[0])))
        text = QCoreApplication::translate("AlarmRecordForm", kAlarmGroupNames[i]);
    else
        text.clear();
    return text;
}

const QString& AlarmRecordForm::GetAlarmLevelText(int level)
{
    static QString text;
    // Checked before indexing: level 4 gives "Level 5", while 5 or -1 is logged.
    if (level >= 0 && level < kAlarmLevels) {
        text = QCoreApplication::translate("AlarmRecordForm", kAlarmLevelNames[level]);
    } else {
        FormLog(4, __LINE__, QString("Invalid alarm level [%1]").arg(level));
        text.clear();
    }
    return text;
}

QColor AlarmRecordForm::GetAlarmLevelColor(int level)
{
    static const QColor colours[kAlarmLevels]
        = {QColor(255, 0, 0), QColor(250, 66, 9), QColor(255, 120, 0), QColor(254, 173, 16), QColor(255, 206, 57)};
    // An unknown level just turns white here; the logging is left to GetAlarmLevelText().
    return level >= 0 && level < kAlarmLevels ? colours[level] : QColor(255, 255, 255);
}

const QString& AlarmRecordForm::GetAckStatusText(bool acknowledged)
{
    static QString text;
    // Translated at each call, so the text follows a change of language.
    text = acknowledged ? tr("Acknowledged") : tr("Not Acknowledged");
    return text;
}

const QString& AlarmRecordForm::GetEmergencyBellText(int kind)
{
    static QString text;
    if (kind == 1)
        text = tr("Hitec Emergency Bell");
    else if (kind == 0)
        text = tr("Seho Emergency Bell");
    else
        text.clear();
    return text;
}

int AlarmRecordForm::GetTextPixelWidth(QPainter* painter, const QString& text)
{
    const QFontInfo info = painter->fontInfo();
    // Rebuilt from family and point size alone, so bold or italic does not count in the width.
    // QFontInfo is asked because QFont::pointSize() gives -1 for a font set in pixels.
    QFont font(info.family());
    font.setPointSize(info.pointSize());
    return QFontMetrics(font).boundingRect(text).width();
}
