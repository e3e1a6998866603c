/*
 * Runs the dialog that adds or edits a map element. The constructor fills the form from the given
 * point and keeps a copy in m_point; pressing OK writes the form back into that copy, checks the
 * picture and only then hands it to the service. The dialog closes as accepted only when the
 * service returns 0, so a failed check or store leaves it open.
 */
#include "map_zone_edit.h"

#include <QImage>
#include <QListView>

#include "map_picmanage.h"
#include "map_point_edit.h"
#include "outside_picture.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_map_zone_edit.h"

namespace {
const int kZoneNameMax = 64;
const int kZoneNameMin = 1;
} // namespace

MapZoneEdit::MapZoneEdit(const CEmapPointBean& point, QWidget* parent) : DialogEx(parent), ui(new Ui::MapZoneEdit)
{
    ui->setupUi(this);
    ui->mapNameEdit->SetEditType(1, kZoneNameMax, kZoneNameMin);
    // The renaming must follow setupUi, which connects on_okBtn_clicked and on_cancleBtn_clicked
    // by the buttons' original object names.
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Add Map"));
    ui->cbxColor->setView(new QListView(ui->cbxColor));
    setFixedSize(size());

    ui->mapNameEdit->setText(QString::fromUtf8(point.strName.c_str()));
    // The picture id stays whole: ids from 2^31 up must still select their picture.
    ui->oPicList->LoadPictures(point.lLinkId);
    if (point.lParentId != 0) {
        for (int i = 0; i < MAP_COLOR_COUNT; ++i)
            ui->cbxColor->addItem(GetMapColorName(i), i);
        // Each entry carries its colour number as item data, so the selection goes by number; a
        // number not in the list selects nothing.
        ui->cbxColor->setCurrentIndex(ui->cbxColor->findData(point.nColor));
    } else {
        ui->cbxColor->setEnabled(false);
    }
    m_point = point;
    // An id of -1 marks an element not stored yet, which OK adds instead of modifying.
    m_add = point.lId == -1;
    ui->okBtn->setText(m_add ? tr("Add") : tr("OK"));
}

MapZoneEdit::~MapZoneEdit()
{
    delete ui;
}

MapPicManage* MapZoneEdit::PicList() const
{
    return ui->oPicList;
}

void MapZoneEdit::on_okBtn_clicked()
{
    m_point.strName = ui->mapNameEdit->text().toUtf8().toStdString();
    if (m_point.strName.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the map name.")));
        return;
    }
    const long long picId = ui->oPicList->GetCurrentPicId();
    if (picId == -1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a picture.")));
        return;
    }
    m_point.lLinkId = picId;
    // With no current entry the colour is stored as 0.
    m_point.nColor = ui->cbxColor->currentIndex() < 0 ? 0 : ui->cbxColor->currentData().toInt();
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapPic pic;
    if (svc->PicGetElement(picId, pic) != 0)
        return;
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(QString::fromStdString(pic.strPath), MapPicManage::kMapFileBytes, bytes);
    if (read != CCommonUtil::FileOk) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0,
            OutsidePicture::ProblemText(read == CCommonUtil::FileTooLarge ? OutsidePicture::FileTooLarge
                                                                          : OutsidePicture::Missing)));
        return;
    }
    // Judged as the canvas will show it: decoded, on a worker when large; a second click
    // meanwhile replaces the first.
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Map, this, [this](const QImage& image, const QString& problem) {
        if (image.isNull()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, problem));
            return;
        }
        CServiceManager* service = CServiceManager::GetInstance();
        // This runs after the decode, so it sends m_point as the latest OK click filled it.
        const int rc = m_add ? service->EmapAddElement(m_point) : service->EmapModifyElement(m_point);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
        accept();
    });
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}
