// The main window's library events: failed alarm linkages, failures, and the voice
// texts of an alarm linkage handed to the sound player.
#include <QMutexLocker>

#include "alarm_record_form.h"
#include "frame.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "txt_err_code.h"

namespace {

using TemplateList = std::list<std::string>;
using RecordList = std::list<long long>;

void ShowFailure(const QString& text) { PopInfo::GetInstance()->ShowMsg(PopMsg(0, text)); }

} // namespace

// Undoes the copy made in Update(), so the two must name the same event types and payload types.
// The other copied types keep plain numbers in w1 and w2 and need only the event itself deleted. A
// null payload is harmless to delete.
void Frame::FreeEventCopy(CEventBean* event)
{
    if (!event)
        return;
    if (event->nType == SvcEvent::AlarmVoice::kVoiceTexts) {
        delete reinterpret_cast<CAlarmBean*>(event->w1);
        delete reinterpret_cast<TemplateList*>(event->w2);
    } else if (event->nType == SvcEvent::Failures::kRecordList) {
        delete reinterpret_cast<RecordList*>(event->w1);
    }
    delete event;
}

// Ends the set's claim on a copy; whatever is still in the set counts as unhandled. The lock is
// needed because Update() may insert from another thread.
bool Frame::TakePending(CEventBean* event)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return m_pending.erase(event) > 0;
}

void Frame::Update(CEventBean* event)
{
    if (!event)
        return;
    CEventBean* copy = nullptr;
    switch (event->nType) {
    case SvcEvent::Linkage::kPresetFailed:
    case SvcEvent::Linkage::kAlarmOutFailed:
    case SvcEvent::Failures::kFailure:
        copy = new CEventBean(*event);
        break;
    // Copying the event copies w1 and w2 only as addresses. Both are replaced by objects of the
    // copy's own, otherwise FreeEventCopy() would delete the caller's alarm and list.
    case SvcEvent::AlarmVoice::kVoiceTexts: {
        copy = new CEventBean(*event);
        const auto* alarm = reinterpret_cast<const CAlarmBean*>(event->w1);
        const auto* templates = reinterpret_cast<const TemplateList*>(event->w2);
        copy->w1 = reinterpret_cast<long long>(alarm ? new CAlarmBean(*alarm) : nullptr);
        copy->w2 = reinterpret_cast<long long>(templates ? new TemplateList(*templates) : nullptr);
        break;
    }
    case SvcEvent::Failures::kRecordList: {
        copy = new CEventBean(*event);
        const auto* records = reinterpret_cast<const RecordList*>(event->w1);
        copy->w1 = reinterpret_cast<long long>(records ? new RecordList(*records) : nullptr);
        break;
    }
    // Leaves before anything is allocated or registered, so an event of no interest costs nothing.
    default:
        return;
    }
    {
        // Registered before the emit, so that the handler finds the copy in the set however soon
        // it runs. The block releases the lock first: a directly connected OnReportEvent() would
        // lock the same non-recursive mutex again and hang.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending.insert(copy);
    }
    emit report_event(copy);
}

void Frame::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    // From here on this call owns the copy and frees it at the end.
    TakePending(event);
    switch (event->nType) {
    case SvcEvent::Linkage::kPresetFailed:
    case SvcEvent::Linkage::kAlarmOutFailed: {
        CDeviceBean device;
        // For both linkage failures w1 is the device id and w2 the error code.
        CServiceManager::GetInstance()->DevGetElement(event->w1, device);
        const QString name = QString::fromUtf8(device.strName.c_str());
        const QString reason = TxtErrCode::GetInstance()->GetErrorTextInSentence(static_cast<int>(event->w2));
        if (event->nType == SvcEvent::Linkage::kAlarmOutFailed)
            ShowFailure(tr("Failed to trigger alarm output of %1(%2).").arg(name, reason));
        else
            ShowFailure(tr("Failed to go to the alarm-triggered preset of %1(%2).").arg(name, reason));
        break;
    }
    case SvcEvent::Failures::kFailure:
        ShowFailure(TxtErrCode::GetInstance()->GetErrorText(static_cast<int>(event->w2)));
        break;
    case SvcEvent::AlarmVoice::kVoiceTexts: {
        const auto* alarm = reinterpret_cast<const CAlarmBean*>(event->w1);
        const auto* templates = reinterpret_cast<const TemplateList*>(event->w2);
        if (alarm && templates)
            SendAlarmVoiceTexts(*alarm, *templates);
        break;
    }
    default:
        break;
    }
    // The cases must break rather than return, as the copy is freed only here.
    FreeEventCopy(event);
}

// Resolves alarm source, then device, then the organisation owning the device. The output strings
// are written only after the last lookup has succeeded, so a failure leaves them untouched.
int Frame::GetAlarmVoiceFields(const CAlarmBean& alarm, QString& typeText, QString& orgName, QString& devName,
    QString& text1, QString& text2)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    DEV_ID deviceId = alarm.lSrcId;
    // lSrcId is a device id for device alarms and a channel id otherwise; a channel is first
    // traced to its device.
    if (!svc->IsDeviceAlarm(alarm.nType, alarm.lSrcId)) {
        CChannelBean channel;
        const int rc = svc->GetChnInfo(alarm.lSrcId, channel);
        if (rc != 0)
            return rc;
        deviceId = channel.lDevId;
    }
    CDeviceBean device;
    int rc = svc->DevGetElement(deviceId, device);
    if (rc != 0)
        return rc;
    COrgBean org;
    rc = svc->OrgGetOrgBean(device.lOwnerId, org);
    if (rc != 0)
        return rc;
    typeText = AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), -1);
    orgName = QString::fromUtf8(org.strName.c_str());
    devName = QString::fromUtf8(device.strName.c_str());
    text1 = QString::fromUtf8(alarm.strText1.c_str());
    text2 = QString::fromUtf8(alarm.strText2.c_str());
    return 0;
}

QString Frame::FillVoiceTemplate(const QString& text, const QString values[5])
{
    QString filled = text;
    // The order the placeholders are replaced in: a value may itself hold a placeholder.
    for (int number : {4, 0, 1, 3, 2}) {
        const QString placeholder = QStringLiteral("${") + QString::number(number) + QLatin1Char('}');
        filled.replace(placeholder, QLatin1Char(' ') + values[number] + QLatin1Char(' '), Qt::CaseSensitive);
    }
    return filled;
}

void Frame::SendAlarmVoiceTexts(const CAlarmBean& alarm, const std::list<std::string>& templates)
{
    QString values[5];
    // The argument order sets the placeholder numbers: 0 organisation, 1 device, 2 second text, 3
    // first text, 4 alarm type. The two texts are crossed on purpose of the numbering, so keep the
    // indexes.
    const int rc = GetAlarmVoiceFields(alarm, values[4], values[0], values[1], values[3], values[2]);
    // One failed lookup gives one message and no voice text at all, however many templates there
    // are.
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    for (const std::string& text : templates)
        emit sendSoundText(FillVoiceTemplate(QString::fromUtf8(text.c_str()), values));
}

void Frame::OnSoundFailed(int code) { ShowFailure(TxtErrCode::GetInstance()->GetErrorText(code)); }
