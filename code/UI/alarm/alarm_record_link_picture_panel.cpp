/*
 * Paints one picture of a list into a widget and lets the operator zoom it, save it, or go full
 * screen and step through the list. SetPicture stores the list with two indexes: the assigned one,
 * which the cell returns to, and the current one, which stepping moves. The zoom and step handlers
 * change this state and call update(), and paintEvent draws from it. The toolbar's previous and
 * next buttons and the panel's own pair end in the same OnPrev and OnNext.
 */
#include "alarm_record_link_picture_panel.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "alarm_record_link_picture_ctrl.h"
#include "client_codes.h"
#include "pop_info.h"
#include "private_files.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "ui_alarm_record_link_picture_ctrl.h"
#include "ui_alarm_record_link_picture_panel.h"

namespace {
const double kZoomMin = 1.0;
const double kZoomMax = 5.0;
const double kZoomStep = 0.5;
const int kBarHeight = 24;
const int kFullScreenBarHeight = 40;
const QColor kCellFill(15, 23, 33);
const char* const kNoPicture = ":/pic/status/load_pic_fail.png";
} // namespace

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent)
    : QWidget(parent), ui(new Ui::AlarmRecordLinkPicturePanel)
{
    ui->setupUi(this);
    // The renaming has to follow setupUi, which connects on_btnPrev_clicked and on_btnNext_clicked
    // by the names the form gave the buttons.
    ui->framePic->setObjectName(QStringLiteral("PictureFrame"));
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    ui->widgetPic->hide();
    ui->btnPrev->hide();
    ui->btnNext->hide();

    m_ctrl = new AlarmRecordLinkPictureCtrl(ui->framePic);
    Ui::AlarmRecordLinkPictureCtrl* bar = m_ctrl->ui;
    bar->lblPage->setObjectName(QStringLiteral("PicturePage"));
    m_ctrl->ShowControls(false);
    m_ctrl->hide();
    m_ctrl->setGeometry(1, height() - m_ctrl->height() - 1, width(), m_ctrl->height());

    // The toolbar is created after the panel's setupUi, so its buttons are not connected by name
    // and each needs an explicit connection.
    connect(bar->btnZoomin, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(bar->btnZoomout, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(bar->btnSave, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(bar->btnFullscreen, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnFullScreen);
    connect(bar->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(bar->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
}

AlarmRecordLinkPicturePanel::~AlarmRecordLinkPicturePanel()
{
    // Deleting the toolbar first also takes it out of framePic's children, so it is not deleted a
    // second time with the frame.
    delete m_ctrl;
    delete ui;
}

void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& pictures, int index)
{
    // Only the flag is cleared here. The old list and indexes stay, which is harmless to readers
    // because CurrentPicture and the handlers test m_hasPicture first.
    if (index < 0 || pictures.isEmpty() || index >= pictures.size()) {
        m_hasPicture = false;
        ui->widgetPic->hide();
        ui->widgetNoPic->show();
        update();
        return;
    }
    m_pictures = pictures;
    m_assigned = index;
    m_current = index;
    m_zoom = kZoomMin;
    m_hasPicture = true;
    ui->widgetPic->show();
    ui->widgetNoPic->hide();
    update();
}

void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_hasPicture = false;
    m_pictures.clear();
    m_assigned = 0;
    m_current = 0;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    // ClearPicture does not hide the toolbar, so a click can still arrive when there is no
    // picture.
    if (!m_hasPicture)
        return;
    m_zoom += kZoomStep;
    // The factor goes 1.0, 1.5 and so on to 4.5, then 5.0. Another step gives 5.5, which is above
    // 4.5 and is set back to 5.0.
    if (m_zoom > kZoomMax - kZoomStep)
        m_zoom = kZoomMax;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_hasPicture)
        return;
    m_zoom -= kZoomStep;
    // From 2.0 a step gives 1.5, which is kept. From 1.0 it gives 0.5, which is below 1.5 and is
    // set back to 1.0.
    if (m_zoom < kZoomMin + kZoomStep)
        m_zoom = kZoomMin;
    update();
}

void AlarmRecordLinkPicturePanel::OnSavePicture()
{
    if (!m_hasPicture)
        return;
    CSnapshotParam snapshot;
    const int rc = Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &snapshot);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    const QString folder = QString::fromStdString(snapshot.strPicPath);
    const QString source = m_pictures.value(m_current);
    // The name is cut at its first dot, so "a.b.png" is saved as "a.jpg". The file is copied byte
    // for byte, without converting the image.
    const QString fileName = QFileInfo(source).fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg");
    const QString target = folder + fileName;
    // A copy already there under that name is kept.
    const bool kept = QFileInfo::exists(target);
    // The tests run left to right and stop at the first failure, so nothing is copied unless the
    // folder is configured and could be made. A kept file skips them all and is still reported as
    // saved.
    if (!kept && (folder.isEmpty() || !PrivateFiles::MakeDir(folder) || !QFile::copy(source, target))) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to save image (%1).").arg(fileName)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(
        2, tr("Image saved successfully (%1).").arg(fileName), snapshot.strPicPath, -1, target.toUtf8().toStdString()));
}

void AlarmRecordLinkPicturePanel::ShowPageLabel()
{
    m_ctrl->ui->lblPage->setText(QStringLiteral("%1/%2").arg(m_current + 1).arg(m_pictures.size()));
}

void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_hasPicture)
        return;
    if (!m_fullScreen) {
        // Changing the window flags hides the widget, so each branch must show it again. The
        // modality is set while it is hidden because it has no effect on a visible window.
        setWindowFlags(Qt::Window);
        setWindowModality(Qt::WindowModal);
        // Without a window manager the full-screen state alone does not resize the window.
        if (QScreen* s = screen())
            setGeometry(s->geometry());
        showFullScreen();
        ui->btnPrev->show();
        ui->btnNext->show();
        m_ctrl->setMinimumHeight(kFullScreenBarHeight);
        m_ctrl->setMaximumHeight(kFullScreenBarHeight);
        m_ctrl->ApplyButtonStyles(true);
        m_ctrl->show();
        m_ctrl->ShowControls(true);
        ShowPageLabel();
        m_fullScreen = true;
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        ui->btnPrev->hide();
        ui->btnNext->hide();
        m_ctrl->setMinimumHeight(kBarHeight);
        m_ctrl->setMaximumHeight(kBarHeight);
        m_ctrl->ApplyButtonStyles(false);
        m_ctrl->ShowControls(false);
        // Stepping in full screen moves only m_current, so on return the cell shows the picture it
        // was given.
        m_current = m_assigned;
        m_fullScreen = false;
    }
    m_zoom = kZoomMin;
    UpdateToolTips(m_fullScreen);
    // PlaceToolbar reads m_fullScreen, so it has to run after the flag has changed; a resize
    // during the switch may have placed the bar by the old mode.
    PlaceToolbar();
    update();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool fullScreen)
{
    m_ctrl->ui->btnFullscreen->setToolTip(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void AlarmRecordLinkPicturePanel::OnPrev()
{
    if (!m_hasPicture || m_current == 0)
        return;
    --m_current;
    ShowPageLabel();
    m_zoom = kZoomMin;
    update();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    if (!m_hasPicture || m_current + 1 >= m_pictures.size())
        return;
    ++m_current;
    ShowPageLabel();
    m_zoom = kZoomMin;
    update();
}

void AlarmRecordLinkPicturePanel::on_btnPrev_clicked()
{
    OnPrev();
}

void AlarmRecordLinkPicturePanel::on_btnNext_clicked()
{
    OnNext();
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent* /*event*/)
{
    emit mousePressSignal(m_cellIndex);
}

void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void AlarmRecordLinkPicturePanel::enterEvent(QEvent* event)
{
    if (m_hasPicture)
        m_ctrl->show();
    QWidget::enterEvent(event);
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent* event)
{
    m_ctrl->hide();
    QWidget::leaveEvent(event);
}

void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), kCellFill);
    if (m_hasPicture) {
        // The file is read again at every repaint. If it cannot be loaded, only the cell fill is
        // seen, not the placeholder.
        const QImage picture(m_pictures.value(m_current));
        if (!picture.isNull()) {
            const QImage scaled = picture.scaled(int(picture.width() * m_zoom), int(picture.height() * m_zoom),
                Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // This is a window of the original size in the middle of the enlarged image. A 400x300
            // picture at zoom 2 becomes 800x600 and the part at (200,150), 400x300, is drawn. That
            // part is stretched over the whole widget, so the aspect ratio follows the cell.
            const QRect centre(int((scaled.width() - picture.width()) * 0.5),
                int((scaled.height() - picture.height()) * 0.5), picture.width(), picture.height());
            painter.drawImage(rect(), scaled, centre);
        }
    } else {
        const QImage placeholder(QString::fromLatin1(kNoPicture));
        painter.drawImage((width() - placeholder.width()) / 2, (height() - placeholder.height()) / 2, placeholder);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void AlarmRecordLinkPicturePanel::PlaceToolbar()
{
    const int barHeight = m_fullScreen ? kFullScreenBarHeight : kBarHeight;
    // In a cell 200 pixels high the bar starts at 200 - 24 - 5 = 171.
    m_ctrl->setGeometry(1, height() - barHeight - 5, width(), barHeight);
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent* event)
{
    PlaceToolbar();
    QWidget::resizeEvent(event);
}
