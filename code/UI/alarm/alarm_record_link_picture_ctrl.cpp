/*
 * Styles and shows the controls of a picture toolbar in two looks, one for a cell and one for full
 * screen. No click is handled here: the owner of the toolbar connects the buttons through the
 * public ui pointer. Style and visibility are set by two separate calls, so a change of mode needs
 * both.
 */
#include "alarm_record_link_picture_ctrl.h"

#include "ui_alarm_record_link_picture_ctrl.h"

namespace {
const int kCellButton = 24;
const int kFullScreenButton = 40;
} // namespace

AlarmRecordLinkPictureCtrl::AlarmRecordLinkPictureCtrl(QWidget* parent)
    : QWidget(parent), ui(new Ui::AlarmRecordLinkPictureCtrl)
{
    ui->setupUi(this);
    ApplyButtonStyles(false);
}

AlarmRecordLinkPictureCtrl::~AlarmRecordLinkPictureCtrl()
{
    delete ui;
}

QString AlarmRecordLinkPictureCtrl::ButtonStyle(const QString& icon, int size)
{
    // The first arg call fills every %1 and the second fills %2. Size 24 thus sets all four limits
    // to 24px, and a layout cannot stretch the button.
    return QStringLiteral("QPushButton{max-height:%1px;min-height:%1px;max-width:%1px;min-width:%1px;"
                          "background-image:url(%2);background-repeat:no-repeat;background-position:center;"
                          "border:0px;}QPushButton:hover{background-color:#62a8f6;}")
        .arg(size)
        .arg(icon);
}

void AlarmRecordLinkPictureCtrl::ApplyButtonStyles(bool fullScreen)
{
    struct Set {
        QPushButton* button;
        const char* cell;
        const char* full;
    };
    const Set sets[] = {
        {ui->btnZoomin, ":/pic/button/zoom_in.png", ":/pic/play_ctrl/zoom_in.png"},
        {ui->btnZoomout, ":/pic/button/zoom_out.png", ":/pic/play_ctrl/zoom_out.png"},
        {ui->btnPrev, ":/pic/play_ctrl/prev_normal.png", ":/pic/bigbtn/prev_fullscreen.png"},
        {ui->btnNext, ":/pic/play_ctrl/next_normal.png", ":/pic/bigbtn/next_fullscreen.png"},
        {ui->btnSave, ":/pic/button/save.png", ":/pic/play_ctrl/save.png"},
        {ui->btnFullscreen, ":/pic/play_ctrl/full_screen.png", ":/pic/play_ctrl/restore_screen.png"},
    };
    for (const Set& s : sets)
        s.button->setStyleSheet(
            ButtonStyle(QLatin1String(fullScreen ? s.full : s.cell), fullScreen ? kFullScreenButton : kCellButton));
}

void AlarmRecordLinkPictureCtrl::ShowControls(bool fullScreen)
{
    // Only these three depend on the mode; the other four are shown again in both, whatever their
    // state was before.
    ui->btnPrev->setVisible(fullScreen);
    ui->btnNext->setVisible(fullScreen);
    ui->lblPage->setVisible(fullScreen);
    ui->btnZoomin->show();
    ui->btnZoomout->show();
    ui->btnSave->show();
    ui->btnFullscreen->show();
}
