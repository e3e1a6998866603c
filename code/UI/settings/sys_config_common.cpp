/*
 * Gives settings pages shared steps for list data, notices, resetting a record and picking a
 * folder. No object is needed: the only state is the replaceable chooser in a function-local
 * static, which ChooseFolder consults on each run.
 */
#include "sys_config_common.h"

#include <QComboBox>
#include <QListView>

#include "my_messag_box.h"
#include "file_chooser.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"

namespace {

SysConfigCommon::FolderChooser& Chooser()
{
    static SysConfigCommon::FolderChooser chooser;
    return chooser;
}

} // namespace

void SysConfigCommon::SelectData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value, Qt::UserRole, Qt::MatchExactly));
}

int SysConfigCommon::CurrentData(QComboBox* box)
{
    // 0 can also be real item data, as for "10 Days" on the log page, so callers cannot tell it
    // from an empty selection.
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

void SysConfigCommon::PlainPopup(QComboBox* box)
{
    box->setView(new QListView(box));
}

void SysConfigCommon::Notice(const QString& text)
{
    PopMsg msg(1, text, std::string(), -1, std::string());
    PopInfo::GetInstance()->ShowMsg(msg);
}

bool SysConfigCommon::Reset(int number, const QString& question, const QString& failText, const QString& okText,
    const std::function<void()>& reload)
{
    if (MyMessagBox::ShowMessage(1, question) != 1)
        return false;
    if (CServiceManager::GetInstance()->ResetSysConfig(number) != 0) {
        Notice(failText);
        return false;
    }
    // Must follow the reset: a page left with its old values would write them back over the
    // defaults at its next changed save.
    reload();
    Notice(okText);
    return true;
}

void SysConfigCommon::SetFolderChooser(const FolderChooser& chooser)
{
    Chooser() = chooser;
}

SysConfigCommon::FolderResult SysConfigCommon::ChooseFolder(
    QWidget* parent, const QString& title, const QString& start, QString& folder)
{
    QString chosen = Chooser() ? Chooser()(parent, title, start)
                               : FileChooser::ChooseFolder(parent, title, start);
    if (chosen.isEmpty())
        return FolderCancelled;
    if (chosen.length() > kMaxFolderLength)
        return FolderTooLong;
    // "/data/pics" becomes "/data/pics/", while "/" stays as it is; folder is written only on this
    // path.
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    CCommonUtil::ConvertFolderPath(chosen, folder);
    return FolderChosen;
}
