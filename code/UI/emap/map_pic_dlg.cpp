/*
 * Wraps a picture list in multiple selection and deletes the selected pictures in one batch. The
 * rows follow the service's answer: a picture leaves the list only once its own result reports
 * success.
 */
#include "map_pic_dlg.h"

#include "map_picmanage.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_map_pic_dlg.h"

MapPicDlg::MapPicDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::MapPicDlg)
{
    ui->setupUi(this);
    ui->oPicList->SetMultiSelection();
    // No picture has the id -1; it matches the add tile.
    ui->oPicList->LoadPictures(-1);
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    // Has to follow setupUi, which connects on_okBtn_clicked by the button's first name.
    ui->okBtn->setObjectName(QStringLiteral("btnCancel"));
}

MapPicDlg::~MapPicDlg()
{
    delete ui;
}

MapPicManage* MapPicDlg::PicList() const
{
    return ui->oPicList;
}

void MapPicDlg::on_btnDel_clicked()
{
    QList<long long> ids;
    ui->oPicList->GetSelectedPicIds(ids);
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one picture.")));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Deleting the picture will remove all related maps. Continue?")) != 1)
        return;
    std::list<CBatchTaskResult> results;
    // Each entry starts with result 0; the same list is passed to the call and read afterwards.
    for (long long id : qAsConst(ids))
        results.emplace_back(id, 0);
    const int rc = CServiceManager::GetInstance()->PicDelElements(results);
    // A failure of the whole request leaves all rows in place.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
    for (const CBatchTaskResult& r : results)
        if (r.nResult == 0)
            ui->oPicList->RemovePicture(r.lId);
}

void MapPicDlg::on_okBtn_clicked()
{
    reject();
}
