/*
 * Fills the alarm pages' type and user pickers from the service manager and builds the display
 * name of an alarm's source. The type tree is filled on construction and made anew by
 * SetQueryMode. The user list stays empty until the popup is asked for, and the popup does not
 * open if the refill fails.
 */
#include "alarm_type_combo_box.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <list>

#include "alarm_record_form.h"
#include "client_codes.h"
#include "pop_info.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_session.h"
#include "txt_err_code.h"

namespace {
const int kTypeGroupFirst = 5000;
const int kTypeGroupLast = 5008;
const int kTypeGroupBells = 5007;
} // namespace

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent) : QComboBox(parent), m_tree(new QTreeWidget(this))
{
    // The model goes in before the view: setView gives the view the combo box's model, and a
    // QTreeWidget works with no model but its own.
    setModel(m_tree->model());
    setView(m_tree);
    FillTypeTree();
}

void AlarmTypeComboBox::SetQueryMode(int mode)
{
    m_queryMode = mode;
    FillTypeTree();
}

void AlarmTypeComboBox::FillTypeTree()
{
    m_tree->clear();
    m_tree->setRootIsDecorated(false);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_queryMode != 0) {
        auto* all = new QTreeWidgetItem(m_tree, QStringList(tr("All")));
        all->setData(0, Qt::UserRole, int(ALARM_TYPE_ALL));
    }
    for (int group = kTypeGroupFirst; group <= kTypeGroupLast; ++group) {
        // The loop runs from 5000 to 5008 and passes over 5007, so eight groups are asked for
        // their types.
        if (group == kTypeGroupBells)
            continue;
        std::list<long long> types;
        Svc()->GetAlarmType(group, types);
        if (types.empty())
            continue;
        auto* groupItem = new QTreeWidgetItem(m_tree, QStringList(AlarmRecordForm::GetAlarmGroupText(group)));
        groupItem->setData(0, Qt::UserRole, group);
        for (long long type : types) {
            if (m_queryMode != 0 && Svc()->IsRecoverAlarm(int(type)))
                continue;
            auto* typeItem = new QTreeWidgetItem(
                groupItem, QStringList(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(type), -1)));
            typeItem->setData(0, Qt::UserRole, int(type));
        }
    }
    m_tree->expandAll();
}

UserComboBox::UserComboBox(QWidget* parent) : QComboBox(parent) { }

bool UserComboBox::FillUsers()
{
    clear();
    std::list<CUserBean> users;
    int rc = Svc()->UserQueryElement(users);
    CUserBean me;
    if (rc == 0)
        rc = Svc()->SessionQueryUserInfo(me);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
        return false;
    }
    // A larger nLevel means a lower rank: for a logged-in user of level 1, users of levels 2 and 3
    // are listed and another user of level 1 is not. The name test lets the user's own entry
    // through.
    for (const CUserBean& user : users)
        if (user.nLevel > me.nLevel || user.strName == me.strName)
            addItem(QString::fromUtf8(user.strName.c_str()));
    return true;
}

void UserComboBox::showPopup()
{
    if (FillUsers())
        QComboBox::showPopup();
}

QString GetAlarmSourceName(CAlarmSrcBean source)
{
    CDeviceBean device;
    // lSrcId is a device id for a device alarm and a channel id otherwise; a channel's record then
    // leads to its device.
    if (Svc()->IsDeviceAlarm(source.nAlarmType, source.lSrcId)) {
        Svc()->DevGetElement(source.lSrcId, device);
        return QString::fromUtf8(device.strName.c_str());
    }
    CChannelBean channel;
    if (Svc()->GetChnInfo(source.lSrcId, channel) != 0)
        return QString();
    Svc()->DevGetElement(channel.lDevId, device);
    return QString::fromUtf8(device.strName.c_str()) + QLatin1Char(':') + QString::fromUtf8(channel.strName.c_str());
}
