#include "group_names.h"

#include "client_codes.h"
#include "group_info.h"
#include "pop_info.h"

namespace {

const int kGroupNameTaken = 2033;

} // namespace

QString GroupNames::Ask(QWidget* parent, const QString& current, const QString& defaultName)
{
    GroupInfo dialog(parent);
    if (!current.isNull())
        dialog.SetGroupName(current);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString name = dialog.GetGroupName();
    if (name.compare(defaultName, Qt::CaseInsensitive) == 0) {
        ShowFailure(kGroupNameTaken);
        return QString();
    }
    return name;
}

bool GroupNames::AddGroup(QWidget* parent, const QString& defaultName)
{
    const QString name = Ask(parent, QString(), defaultName);
    if (name.isNull())
        return false;
    CGroupBean group;
    group.strName = name.toUtf8().toStdString();
    const int rc = Svc()->GroupAddElement(group);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}

bool GroupNames::RenameCamera(DEV_ID device, const QString& name)
{
    CDeviceBean record;
    if (Svc()->DevGetElement(device, record) != 0)
        return false;
    record.strName = name.toUtf8().toStdString();
    const int rc = Svc()->GroupSetCamera(device, record);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}
