/*
 * Four sections share this panel, each with a checkable header button, and the exclusive group
 * keeps one header checked at a time. The recordings, tags and lock headers drive their contents
 * through toggled, so a switch made by a click and one made from code take the same path.
 * SetSearchType picks the section for the page's search type and restores the input fields. A
 * selected tag is read from the tag list, edited or marked for deletion, and sent out through
 * modify_del_tag; the panel changes no stored tag itself. Play and lock signals of the lists are
 * forwarded unchanged.
 */
#include "playback_right_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringLiteral>

#include "custom_edit.h"
#include "playback_custom_tag.h"
#include "playback_file_view.h"
#include "playback_lock_file.h"
#include "playback_picture_view.h"
#include "playback_tag_view.h"
#include "ui_playback_right_panel.h"

namespace {
// Limits in seconds for both tag play fields; SetNumberRange takes the maximum first.
const int kSecondsMax = 600;
const int kSecondsMin = 5;
const char* const kSecondsDefault = "30";

// Search types of the playback page.
const int kTypeNormal = 0;
const int kTypeEvent = 1000;
const int kTypeLocal = 2000;
const int kTypeLocalPicture = 2001;
const int kTypeVca = 3000;
} // namespace

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::PlaybackRightPanel)
{
    ui->setupUi(this);
    // Renaming has to follow setupUi, which assigns the form's own names. Several widgets get the
    // same name here, so a lookup by object name cannot tell them apart; use the ui pointers.
    ui->frame->setObjectName(QStringLiteral("RightPanel"));
    for (QFrame* frame : {ui->frameFileView, ui->frameTagView, ui->frameLockView, ui->framePicView})
        frame->setObjectName(QStringLiteral("frameFileView"));
    for (QPushButton* button : {ui->btnRecordFile, ui->btnTagList, ui->btnLockFile, ui->btnRecordPic})
        button->setObjectName(QStringLiteral("RecordFile"));
    ui->frame_tag->setObjectName(QStringLiteral("PanelBackgroud10"));
    ui->frameTagPlay->setObjectName(QStringLiteral("PanelBackgroud9"));
    ui->label_advance->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->label_delay->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->lineEdit_Advance->setObjectName(QStringLiteral("BlackEidt"));
    ui->lineEdit_Delay->setObjectName(QStringLiteral("BlackEidt"));
    ui->lineSearchEdit->setObjectName(QStringLiteral("BlackEidt"));
    ui->btn_tagModify->setObjectName(QStringLiteral("btnEditBlack"));
    ui->btn_tagDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->framePicView->setFrameShape(QFrame::NoFrame);

    // Checking one header unchecks the previous one, and both emit toggled, so the old contents
    // hide and the new ones show without extra code.
    m_headers = new QButtonGroup(this);
    m_headers->setExclusive(true);
    for (QPushButton* button : {ui->btnRecordFile, ui->btnTagList, ui->btnLockFile, ui->btnRecordPic}) {
        button->setCheckable(true);
        m_headers->addButton(button);
    }
    ui->lineEdit_Advance->SetNumberRange(kSecondsMax, kSecondsMin);
    ui->lineEdit_Delay->SetNumberRange(kSecondsMax, kSecondsMin);
    ui->lineEdit_Advance->setText(QString::fromLatin1(kSecondsDefault));
    ui->lineEdit_Delay->setText(QString::fromLatin1(kSecondsDefault));

    // toggled rather than clicked: SetTagChecked, SetLockChecked and SetSearchType change the
    // buttons from code, which emits no clicked.
    connect(ui->btnRecordFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(ui->btnTagList, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecTagClicked);
    connect(ui->btnLockFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecLockClicked);
    connect(ui->tag_listView, &PlaybackTagView::playRecTag, this, &PlaybackRightPanel::OnPlayRecordTag);
    connect(ui->tag_listView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(ui->btn_tagModify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(ui->btn_tagDel, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    connect(ui->lineSearchEdit, &SearchLineEdit::input_changed, ui->tag_listView, &PlaybackTagView::OnFilter);
    connect(ui->oPlaybackLockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock);
    connect(ui->oPlaybackLockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record);
    connect(ui->oPlayback_FileView, &PlaybackFileView::playRecord, this, &PlaybackRightPanel::playRecord);
    connect(ui->oPlaybackLockFile, &PlaybackLockFile::playRecord, this, &PlaybackRightPanel::playRecord);

    ui->lineSearchEdit->setText(tr("Enter Keywords"));
    // Comes after the connects, so that checking btnRecordFile already reaches
    // OnBtnRecFileClicked.
    SetSearchType(kTypeNormal);
    ui->frameFileView->setFrameShape(QFrame::NoFrame);
}

PlaybackRightPanel::~PlaybackRightPanel()
{
    delete ui;
}

PlaybackFileView* PlaybackRightPanel::FileView() const
{
    return ui->oPlayback_FileView;
}

PlaybackTagView* PlaybackRightPanel::TagView() const
{
    return ui->tag_listView;
}

PlaybackLockFile* PlaybackRightPanel::LockFile() const
{
    return ui->oPlaybackLockFile;
}

PlaybackPictureView* PlaybackRightPanel::PictureView() const
{
    return ui->oPlayback_PicView;
}

// The tag list gets the type first because it plays a tag only under type 0. An unknown type
// leaves the sections as they are but still resets the fields at the end.
void PlaybackRightPanel::SetSearchType(int type)
{
    ui->tag_listView->SetSearchType(type);
    switch (type) {
    case kTypeNormal:
    case kTypeEvent:
    case kTypeLocal:
    case kTypeVca:
        ui->frameFileView->setVisible(true);
        ui->frameTagView->setVisible(false);
        ui->frameLockView->setVisible(false);
        ui->framePicView->setVisible(false);
        // If the tag or lock header was checked, the group unchecks it here and its slot hides its
        // contents. If this button was already checked, no toggled is emitted.
        ui->btnRecordFile->setChecked(true);
        // A header that was already unchecked emits no toggled(false), so the tag and lock
        // contents are hidden directly instead of relying on their slots.
        if (type == kTypeNormal) {
            ui->label_delay->setVisible(false);
            ui->lineEdit_Delay->setVisible(false);
            ui->labelSpace->setVisible(false);
            ui->frame_tag->setVisible(false);
            ui->frameTagPlay->setVisible(false);
            ui->tag_listView->setVisible(false);
            ui->oPlaybackLockFile->setVisible(false);
        }
        break;
    case kTypeLocalPicture:
        ui->frameFileView->setVisible(false);
        ui->frameTagView->setVisible(false);
        ui->frameLockView->setVisible(false);
        ui->framePicView->setVisible(true);
        ui->btnRecordPic->setChecked(true);
        break;
    default:
        break;
    }
    // Reached for each type, so keywords and seconds typed under one search type do not carry over
    // to the next.
    ui->lineSearchEdit->Reset();
    ui->lineEdit_Advance->setText(QString::fromLatin1(kSecondsDefault));
    ui->lineEdit_Delay->setText(QString::fromLatin1(kSecondsDefault));
}

QPushButton* PlaybackRightPanel::FileButton() const
{
    return ui->btnRecordFile;
}

QPushButton* PlaybackRightPanel::TagButton() const
{
    return ui->btnTagList;
}

// An exclusive group refuses to uncheck its checked button, so false does nothing while the tag
// section is open; check another header to leave it. The same holds for SetLockChecked.
void PlaybackRightPanel::SetTagChecked(bool checked)
{
    ui->btnTagList->setChecked(checked);
}

void PlaybackRightPanel::SetLockChecked(bool checked)
{
    ui->btnLockFile->setChecked(checked);
}

void PlaybackRightPanel::SetPlaySource(int source)
{
    ui->oPlayback_FileView->SetPlaySource(source);
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool checked)
{
    ui->oPlayback_FileView->setVisible(checked);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool checked)
{
    ui->frame_tag->setVisible(checked);
    ui->frameTagPlay->setVisible(checked);
    ui->tag_listView->setVisible(checked);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool checked)
{
    ui->oPlaybackLockFile->setVisible(checked);
}

void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo tag;
    // GetSelectedTag has already told the user when no tag is selected, so returning silently is
    // enough.
    if (!ui->tag_listView->GetSelectedTag(tag))
        return;
    PlaybackCustomTag dialog(nullptr);
    dialog.SetInfo(QString::fromUtf8(tag.strName.c_str()), tag.nTime);
    // Any result other than 1 drops the edit, and no signal goes out.
    if (dialog.exec() != 1)
        return;
    tag.strName = dialog.GetName().toUtf8().toStdString();
    // Channel, key and time still come from the selected node; just the name is new. The tag is a
    // local passed by reference, so a receiver must copy what it wants to keep.
    emit modify_del_tag(tag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo tag;
    if (!ui->tag_listView->GetSelectedTag(tag))
        return;
    // No confirmation is asked here; the request goes out at once.
    emit modify_del_tag(tag, true);
}

void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T time)
{
    // The tag's time goes out unshifted, with the advance as a separate number: a tag at t with
    // the default field gives (t, 30). Text that is not a number gives 0.
    emit play_tagtime(time, ui->lineEdit_Advance->text().toInt());
}

// Answers the clear_search that the tag list emits during each tree rebuild, so the keyword box
// does not keep a filter text for a list that was replaced.
void PlaybackRightPanel::OnClearSearch()
{
    ui->lineSearchEdit->Reset();
}
