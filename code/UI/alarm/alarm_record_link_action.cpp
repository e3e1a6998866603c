/*
 * Builds the panel's tab and passes signals through: a picture request or a reset goes down to the
 * picture tab, and its answer is emitted again as this panel's own signal.
 */
#include "alarm_record_link_action.h"

#include "alarm_record_link_picture.h"
#include "ui_alarm_record_link_action.h"

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmRecordLinkAction)
{
    ui->setupUi(this);
    m_picture = new AlarmRecordLinkPicture(ui->tabWidget);
    ui->tabWidget->addTab(m_picture, tr("Image"));
    connect(this, &AlarmRecordLinkAction::openPictureSignal, m_picture, &AlarmRecordLinkPicture::openPictureSlot);
    connect(m_picture, &AlarmRecordLinkPicture::openPictureResultSignal, this,
        &AlarmRecordLinkAction::openPictureResultSignal);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_picture, &AlarmRecordLinkPicture::ResetCtrl);
}

AlarmRecordLinkAction::~AlarmRecordLinkAction()
{
    // This frees only the struct of pointers; m_picture goes with its parent widgets.
    delete ui;
}
