/*
 * Asks for a file name and hands it to the library, which does the actual import or export; each
 * slot ends with a notice of the result. Nothing is kept between clicks except the last used path,
 * given to RecentFolder.
 */
#include "sys_config_maintenance.h"

#include <QDir>

#include "recent_folder.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "sys_config_file_dialog.h"
#include "ui_sys_config_maintenance.h"

namespace {

const QString kZipFilter = QStringLiteral("*.zip");
// Import and export use this same key, so both start from the one remembered place.
const char* const kFolderPurpose = "config-file";

} // namespace

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent) : QWidget(parent), ui(new Ui::sysConfig_Maintenance)
{
    ui->setupUi(this);
    ui->btnImport->setObjectName(QStringLiteral("btnPublic"));
    ui->btnExport->setObjectName(QStringLiteral("btnPublic"));
}

sysConfig_Maintenance::~sysConfig_Maintenance()
{
    delete ui;
}

void sysConfig_Maintenance::on_btnImport_clicked()
{
    // The chosen file is imported as it is named, "*.ZIP" included.
    const QString path =
        SysConfigFileDialog::OpenFile(this, tr("Select File"), RecentFolder::Start(kFolderPurpose), kZipFilter);
    // An empty path means the dialog was cancelled; returning here keeps the remembered folder as
    // it was.
    if (path.isEmpty())
        return;
    RecentFolder::Remember(kFolderPurpose, path);
    if (CServiceManager::GetInstance()->ImportSysConfig(path.toUtf8().constData()) == 0)
        SysConfigCommon::Notice(tr("Configuration files imported successfully. The new configuration will take "
                                   "effect after your next login."));
    else
        SysConfigCommon::Notice(tr("Failed to import configuration files."));
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    // Joins folder and suggested name with a separator: "/home/user" gives
    // "/home/user/config_data".
    const QString start = QDir(RecentFolder::Start(kFolderPurpose)).filePath(QStringLiteral("config_data"));
    QString path = SysConfigFileDialog::SaveFile(this, tr("Save File"), start, kZipFilter);
    if (path.isEmpty())
        return;
    RecentFolder::Remember(kFolderPurpose, path);
    // Accepting the suggested name as it stands therefore exports to "config_data.zip", while a
    // name already ending in ".zip" is kept.
    if (!path.endsWith(QLatin1String(".zip")))
        path += QLatin1String(".zip");
    if (CServiceManager::GetInstance()->ExportSysConfig(path.toUtf8().constData()) == 0)
        SysConfigCommon::Notice(tr("Configuration files exported successfully."));
    else
        SysConfigCommon::Notice(tr("Failed to export configuration files."));
}
