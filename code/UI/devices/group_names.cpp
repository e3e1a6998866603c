/*
 * Runs the name dialog for camera groups and passes additions and renames to the service. AddGroup
 * goes through Ask, whose commit callback stores the name while the dialog is still open, so a
 * refused name can be corrected in place. RenameCamera and CamerasOf work on the service's records
 * without a dialog.
 */
#include "group_names.h"

#include "client_codes.h"
#include "group_info.h"
#include "pop_info.h"

namespace {

const int kGroupNameTaken = 2033;

} // namespace

bool GroupNames::Ask(QWidget* parent, const QString& current, const QString& defaultName,
    const std::function<int(const QString& name)>& commit)
{
    GroupInfo dialog(parent);
    if (!current.isNull())
        dialog.SetGroupName(current);
    dialog.SetCommit([&](const QString& name) {
        // Checked before commit, so this name never reaches the service.
        if (name.compare(defaultName, Qt::CaseInsensitive) == 0)
            return kGroupNameTaken;
        return commit(name);
    });
    return dialog.exec() == QDialog::Accepted;
}

bool GroupNames::AddGroup(QWidget* parent, const QString& defaultName)
{
    return Ask(parent, QString(), defaultName, [](const QString& name) {
        CGroupBean group;
        group.strName = name.toUtf8().toStdString();
        return Svc()->GroupAddElement(group);
    });
}

bool GroupNames::RenameCamera(DEV_ID device, const QString& name)
{
    CDeviceBean record;
    if (Svc()->DevGetElement(device, record) != 0)
        return false;
    // Only the name of the record just read is replaced; the other fields go back as they came.
    record.strName = name.toUtf8().toStdString();
    const int rc = Svc()->GroupSetCamera(device, record);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}

QStringList GroupNames::CamerasOf(const CGroupBean& group, DEV_ID device)
{
    QStringList names;
    for (const CHN_ID channel : group.lstChannel) {
        // The low 32 bits of a channel id name its device: 0x0000000300000007 belongs to device 7.
        if (static_cast<DEV_ID>(static_cast<unsigned long long>(channel) & 0xFFFFFFFFULL) != device)
            continue;
        CChannelBean record;
        if (Svc()->GetChnInfo(channel, record) == 0)
            names << QString::fromUtf8(record.strName.c_str());
    }
    return names;
}
