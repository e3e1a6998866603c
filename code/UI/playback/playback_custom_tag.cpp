/*
 * Prompts for the name of a tag at a given time. The caller fills the fields with SetInfo, runs
 * the dialog and reads GetName after it was accepted. OK accepts only a name that is not empty,
 * while the cancel button and the title bar's close button both end in OnCancel, where closing the
 * dialog counts as a rejection.
 */
#include "playback_custom_tag.h"

#include <QShowEvent>

#include "custom_edit.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "ui_playback_custom_tag.h"
#include "widget_title.h"

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : QDialog(parent),
      ui(new Ui::PlaybackCustomTag)
{
    ui->setupUi(this);
    // Replaces the dialog's whole set of window flags. The bypass hint is why showEvent has to ask
    // for activation itself.
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    ui->lineEdit_tagTime->setEnabled(false);
    ui->lineEdit_tagName->SetEditType(1, 12, 1);
    ui->widgetTitle->HideMaxButton();
    ui->widgetTitle->SetTitle(tr("Add Tag"));
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
}

PlaybackCustomTag::~PlaybackCustomTag()
{
    delete ui;
}

void PlaybackCustomTag::SetInfo(QString name, N_TIME_T time)
{
    ui->lineEdit_tagTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(time)));
    ui->lineEdit_tagName->setText(name);
}

QString PlaybackCustomTag::GetName() const
{
    return ui->lineEdit_tagName->text();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Bypassing the window manager leaves the window without focus on X11.
    activateWindow();
    raise();
    // Typing goes straight into the name; the time field is disabled and cannot take focus.
    ui->lineEdit_tagName->setFocus(Qt::OtherFocusReason);
}

void PlaybackCustomTag::OnBtnOk()
{
    // Returning before accept() keeps the dialog open, so the user can still enter a name.
    if (ui->lineEdit_tagName->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the tag name.")));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    close();
}
