/*
 * Fills the form with defaults, lays the stored task over them when editing, and on OK builds a
 * whole task from the form and sends it to the service. The constructor does the reading; if that
 * fails it sets m_bReadFailed, and exec() then rejects at once. The enable state and the photo's
 * bytes have no input field that holds them, so they are kept in members between loading and
 * saving. Photos from the task and from a chosen file are both decoded through OutsidePicture and
 * end in ShowPhoto(), which swaps the tile and the photo label.
 */
#include "vehicle_config_dlg.h"

#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <list>
#include <string>

#include "clicked_label.h"
#include "file_chooser.h"
#include "outside_picture.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_vehicle.h"
#include "txt_err_code.h"
#include "ui_vehicle_config_dlg.h"

namespace {

const int kTaskPhotoWidth = 160;
// 2 * 1024 * 1024 bytes, the "2M" that the tile's hint and the oversize notice speak of.
const qint64 kMaxTaskPhotoBytes = 2097152;
// Seconds of the record's int: 1970 to the end of 2037.
const QDateTime kTaskEarliest(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
// A signed 32-bit count of seconds runs out in January 2038, so this limit keeps the casts to int
// in on_btnOK_clicked() from overflowing.
const QDateTime kTaskLatest(QDate(2037, 12, 31), QTime(23, 59, 59), Qt::LocalTime);

// One chooser shared by all dialogs, built on first use and so independent of the order in which
// static objects are constructed. It is empty until SetFileChooser() fills it, and while it is
// empty on_picBrower_clicked() uses the ordinary file chooser.
VehicleConfigDlg::FileChooser& TaskPhotoChooser()
{
    static VehicleConfigDlg::FileChooser chooser;
    return chooser;
}

} // namespace

void VehicleConfigDlg::SetFileChooser(const FileChooser& chooser)
{
    TaskPhotoChooser() = chooser;
}

VehicleConfigDlg::VehicleConfigDlg(int taskId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::VehicleConfigDlg), m_bAdd(taskId == -1), m_nTaskId(taskId)
{
    ui->setupUi(this);
    CServiceManager* svc = CServiceManager::GetInstance();

    std::list<std::string> provinces;
    const int provinceRet = svc->VehicleGetPlateProvince(provinces);
    // A failure to get the provinces is reported but does not stop the dialog from being built.
    if (provinceRet != 0)
        ShowNotice(TxtErrCode::GetInstance()->GetErrorText(provinceRet));
    for (const std::string& province : provinces)
        ui->PlateNumBox->addItem(QString::fromUtf8(province.c_str()));
    const QString causes[] = {tr("Robbed Vehicle"), tr("Stolen Vehicle"), tr("Suspect Vehicle"),
        tr("Traffic Violation"), tr("Emergency Control")};
    // Index and cause code are the same, 0 to 4; LoadTask() relies on this when it uses the stored
    // cause as an index.
    for (int code = 0; code < 5; ++code)
        ui->reasonBox->addItem(causes[code], code);

    // Belongs to the dialog from the start but enters the grid only when ShowPhoto() has a first
    // picture.
    m_pPhotoLabel = new ClickedLabel(this);
    m_pPhotoLabel->setObjectName(QStringLiteral("photoLabel"));
    m_pPhotoLabel->setMinimumWidth(kTaskPhotoWidth);
    m_pPhotoLabel->setMaximumWidth(kTaskPhotoWidth);
    m_pPhotoLabel->hide();

    // Renaming must come after setupUi(), which connects the slots by object name: with btnOK
    // renamed earlier, on_btnOK_clicked() would not be connected.
    ui->frameOkCancel->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    for (QPushButton* star : {ui->starName, ui->starPlate, ui->starTime, ui->starCause})
        star->setObjectName(QStringLiteral("Star"));
    ui->labelBetween->setObjectName(QStringLiteral("BetweenTime"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));

    for (CustomDateTimeEdit* edit : {ui->dateTimeEdit_start, ui->dateTimeEdit_end}) {
        edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        edit->SetPopupAbove(false);
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setCalendarPopup(true);
        edit->setDateTimeRange(kTaskEarliest, kTaskLatest);
    }
    ui->PlateNumBox->setView(new QListView(ui->PlateNumBox));
    ui->reasonBox->setView(new QListView(ui->reasonBox));

    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, 20, 1);
    ui->PlateNumEdit->setMaxLength(7);
    // One capital letter, then up to six capitals or digits, such as "A12345"; the province is
    // held apart in PlateNumBox. A validator limits typing, not setText(), so LoadTask() is not
    // bound by this pattern.
    ui->PlateNumEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), ui->PlateNumEdit));

    const QDate today = QDate::currentDate();
    // The default span is the whole of today, from 00:00:00 to 23:59:59.
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->PlateNumBox->setCurrentIndex(0);
    ui->PlateNumEdit->clear();
    ui->reasonBox->setCurrentIndex(0);
    ui->labelPic->hide();
    ui->discript_textEdit->clear();
    m_pPhotoLabel->clear();

    ui->widget->SetText(tr("Image size up to 2M."));
    // Narrow margins inside the fixed tile, so that its caption fits.
    if (QFrame* frame = ui->widget->findChild<QFrame*>(QStringLiteral("framePic")))
        if (frame->layout())
            frame->layout()->setContentsMargins(2, 2, 2, 2);
    connect(ui->widget, &MapPicAdd::pressAddPic, this, &VehicleConfigDlg::on_picBrower_clicked);
    connect(m_pPhotoLabel, &ClickedLabel::Clicked, this, &VehicleConfigDlg::on_picBrower_clicked);
    ui->widget->show();

    if (m_bAdd) {
        setWindowTitle(tr("Add Monitoring Task"));
        return;
    }
    setWindowTitle(tr("Edit Monitoring Task"));
    CVehicleTaskInfo task;
    const int ret = svc->VehicleGetTaskInfo(m_nTaskId, task);
    if (ret != 0) {
        // Saving defaults over the task would overwrite it: the dialog does not open.
        ShowNotice(TxtErrCode::GetInstance()->GetErrorText(ret));
        m_bReadFailed = true;
        return;
    }
    LoadTask(task);
}

VehicleConfigDlg::~VehicleConfigDlg()
{
    delete ui;
    // Deleting ui frees only the structure of pointers, and the widgets go with the dialog. The
    // label removes itself from its parent when deleted here, so the base destructor does not
    // delete it a second time.
    delete m_pPhotoLabel;
}

int VehicleConfigDlg::exec()
{
    if (m_bReadFailed)
        return QDialog::Rejected;
    return DialogEx::exec();
}

void VehicleConfigDlg::ShowNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

void VehicleConfigDlg::LoadTask(const CVehicleTaskInfo& task)
{
    // Has to match the text that GetLocalTimeString() returns; text in another form would parse to
    // an invalid QDateTime.
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    ui->oNameEdit->setText(QString::fromUtf8(task.strName.c_str()));
    ui->dateTimeEdit_start->setDateTime(
        QDateTime::fromString(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nStart).c_str()), format));
    ui->dateTimeEdit_end->setDateTime(
        QDateTime::fromString(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nEnd).c_str()), format));
    ui->discript_textEdit->setText(QString::fromUtf8(task.strRemarks.c_str()));
    // A cause outside the list leaves nothing selected, so OK asks for one instead of silently
    // storing a different cause.
    ui->reasonBox->setCurrentIndex(task.nCause >= 0 && task.nCause < ui->reasonBox->count() ? task.nCause : -1);

    const QString plate = QString::fromUtf8(task.strPlate.c_str());
    if (!plate.isEmpty()) {
        // The first character is the province and the rest goes to the edit: "XA12345" looks up
        // "X" and puts "A12345" in the field. on_btnOK_clicked() joins the two again.
        const int province = ui->PlateNumBox->findText(plate.left(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (province >= 0)
            ui->PlateNumBox->setCurrentIndex(province);
        ui->PlateNumEdit->setText(plate.mid(1));
    }
    // The photo and the enable state whatever the plate: saving must keep both.
    if (!task.baPhoto.isEmpty()) {
        // Set before decoding starts, so that OK pressed while the picture is still being decoded
        // saves the photo unchanged.
        m_baPhoto = task.baPhoto;
        OutsidePicture::DecodeLater(m_baPhoto, OutsidePicture::Photo, this,
            [this](const QImage& photo, const QString&) { ShowPhoto(photo); });
    } else {
        m_pPhotoLabel->clear();
        ui->widget->show();
    }
    m_nEnable = task.nEnable;
}

QImage VehicleConfigDlg::FramedPhoto(const QImage& image)
{
    // Never below one row: 1000 x 3 gives 3 * 160 / 1000 = 0, raised to 1. The width must not be
    // zero, which ShowPhoto() checks before calling.
    const int height = qMax(1, image.height() * kTaskPhotoWidth / image.width());
    // The conversion is needed for drawing the frame, because QPainter cannot paint on an image
    // with an indexed palette.
    QImage scaled = image.scaled(kTaskPhotoWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scaled);
    painter.setPen(QPen(QBrush(QColor(210, 210, 210, 255), Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap,
        Qt::BevelJoin));
    painter.drawRect(0, 0, kTaskPhotoWidth, height);
    return scaled;
}

void VehicleConfigDlg::ShowPhoto(const QImage& image)
{
    // No picture to show: the tile comes back with its hint, for the next choice (an
    // empty photo label would leave a strip of no height that nothing can click).
    if (image.width() <= 0) {
        m_baPhoto.clear();
        m_pPhotoLabel->setPixmap(QPixmap());
        m_pPhotoLabel->hide();
        ui->widget->show();
        return;
    }
    const QImage shown = FramedPhoto(image);
    m_pPhotoLabel->setPixmap(QPixmap::fromImage(shown));
    // Added to the grid once; later photos only replace the label's pixmap.
    if (ui->gridLayout->indexOf(m_pPhotoLabel) < 0)
        ui->gridLayout->addWidget(m_pPhotoLabel, 4, 2);
    m_pPhotoLabel->show();
    ui->widget->hide();
}

void VehicleConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void VehicleConfigDlg::on_picBrower_clicked()
{
    const QString title = tr("Choose Vehicle Photo");
    const QString filter = QStringLiteral("config picture file(*.jpg *.png *.bmp)");
    // Inside this class FileChooser names the std::function type, so the leading :: is needed to
    // reach the class of the same name.
    const QString path = TaskPhotoChooser() ? TaskPhotoChooser()(this, title, QString(), filter)
                                        : ::FileChooser::ChooseOpenFile(this, title, QString(), filter);
    // Cancelling keeps the photo that was there before.
    if (path.isEmpty())
        return;
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(path, kMaxTaskPhotoBytes, bytes);
    if (read == CCommonUtil::FileTooLarge) {
        ShowNotice(tr("Oversize file. Please use image under 2 M."));
        return;
    }
    if (read != CCommonUtil::FileOk)
        return; // gone, or a pipe or device: nothing is read
    // A file that is no whole picture clears the photo, with the reason. A large one is
    // decoded on a worker and shown when ready.
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Photo, this, [this, bytes](const QImage& photo, const QString& problem) {
        if (photo.isNull())
            ShowNotice(problem);
        // Keeps the file's own bytes, not the scaled picture. The lambda holds them by value
        // because the slot's local variable is gone when a later decode finishes.
        m_baPhoto = photo.isNull() ? QByteArray() : bytes;
        ShowPhoto(photo);
    });
}

void VehicleConfigDlg::on_btnOK_clicked()
{
    // The checks run from here down and stop at the first that fails, leaving the dialog open with
    // its input.
    if (ui->oNameEdit->text().isEmpty()) {
        ShowNotice(tr("Please enter the task name."));
        return;
    }
    if (ui->PlateNumEdit->text().isEmpty()) {
        ShowNotice(tr("Please enter the plate number."));
        return;
    }
    if (ui->reasonBox->currentIndex() == -1) {
        ShowNotice(tr("Please select a cause."));
        return;
    }
    // Equal times are refused as well, so a task spans at least some time.
    if (ui->dateTimeEdit_start->dateTime() >= ui->dateTimeEdit_end->dateTime()) {
        ShowNotice(tr("The start time should be earlier than the end time."));
        return;
    }
    CVehicleTaskInfo task;
    task.nId = m_nTaskId;
    // The value read by LoadTask(), or 1 for a new task; without it, editing a disabled task could
    // change its state.
    task.nEnable = m_nEnable;
    task.strName = ui->oNameEdit->text().toUtf8().toStdString();
    task.nStart = int(ui->dateTimeEdit_start->dateTime().toSecsSinceEpoch());
    task.nEnd = int(ui->dateTimeEdit_end->dateTime().toSecsSinceEpoch());
    task.nCause = ui->reasonBox->currentData().toInt();
    task.strRemarks = ui->discript_textEdit->toPlainText().toUtf8().toStdString();
    task.baPhoto = m_baPhoto;
    task.strPlate = (ui->PlateNumBox->currentText() + ui->PlateNumEdit->text()).toUtf8().toStdString();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_bAdd ? svc->VehicleAddTaskInfo(task) : svc->VehicleModifyTaskInfo(task);
    // On a service error the dialog stays open, so the input is kept for another try.
    if (ret != 0) {
        ShowNotice(TxtErrCode::GetInstance()->GetErrorText(ret));
        return;
    }
    accept();
}
