/*
 * Fetches the snapshots of one alarm into files in a temporary folder and shows them kCells at a
 * time. m_pictures holds the paths of the saved files and m_lastShown the index of the last one on
 * display; the page number and both paging steps are worked out from these two. openPictureSlot
 * starts from a reset, fills the list and shows the first page, after which the page buttons move
 * m_lastShown.
 */
#include "alarm_record_link_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "alarm_record_link_picture_panel.h"
#include "client_codes.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_alarm_record_link_picture.h"

namespace {

const char* const kLinkPictureLogSource = "code/UI/alarmrecord_linkpicture";
const int kNoPictureCode = 20;
const int kNoMatchCode = 2057;
const char* const kCellNormal = "#PictureFrame{border:1px solid #666666;}";
const char* const kCellSelected = "#PictureFrame{border:2px solid #ff9933;}";

void LinkPictureLog(int level, int line, const QString& text)
{
    Svc()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kLinkPictureLogSource, line, text);
}

} // namespace

QString AlarmRecordLinkPicture::TempFolder()
{
    // Made by this process alone (mode 0700), shared by every snapshot view, removed at exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/halvern-alarm-pictures-XXXXXX"));
    // An empty string means that the folder could not be made; openPictureSlot then saves nothing.
    return folder.isValid() ? folder.path() : QString();
}

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmRecordLinkPicture)
{
    ui->setupUi(this);
    ui->frmToolbar->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    for (int i = 0; i < kCells; ++i) {
        // Created without a parent; adding the cell to the layout gives it one.
        m_cells[i] = new AlarmRecordLinkPicturePanel();
        m_cells[i]->SetIndex(i);
        m_cells[i]->setStyleSheet(QLatin1String(kCellNormal));
        ui->lytPic->addWidget(m_cells[i], 1);
        m_cells[i]->show();
        connect(m_cells[i], &AlarmRecordLinkPicturePanel::mousePressSignal, this, &AlarmRecordLinkPicture::SetSelWin);
    }
    connect(ui->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(ui->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);
    if (TempFolder().isEmpty())
        LinkPictureLog(3, __LINE__, QStringLiteral("The temporary picture folder cannot be made"));
}

AlarmRecordLinkPicture::~AlarmRecordLinkPicture()
{
    // The loop takes references to the pointers so that the array entries themselves become null.
    // A deleted cell also leaves its parent's children, so it is not deleted twice.
    for (AlarmRecordLinkPicturePanel*& cell : m_cells) {
        delete cell;
        cell = nullptr;
    }
    delete ui;
}

AlarmRecordLinkPicturePanel* AlarmRecordLinkPicture::Cell(int index) const
{
    return index >= 0 && index < kCells ? m_cells[index] : nullptr;
}

QString AlarmRecordLinkPicture::TotalText() const
{
    return ui->lblPic->text();
}

QString AlarmRecordLinkPicture::PageText() const
{
    return ui->lblPage->text();
}

void AlarmRecordLinkPicture::ResetCtrl()
{
    ui->lblPic->setText(tr("Total 0 image(s)"));
    ui->lblPage->setText(tr("Page 1"));
    m_pictures.clear();
    m_lastShown = 0;
    for (AlarmRecordLinkPicturePanel* cell : m_cells) {
        cell->setStyleSheet(QLatin1String(kCellNormal));
        cell->ClearPicture();
    }
}

void AlarmRecordLinkPicture::openPictureSlot(long long sourceId, N_TIME_T time, ALARM_TYPE_E type)
{
    // Resetting first means that a failed or empty search leaves blank cells, not the pictures of
    // the previous alarm.
    ResetCtrl();
    std::list<CAlarmSnapshotPic> snapshots;
    const int rc = Svc()->AlarmFindAlarmSnapShotURL(sourceId, time, type, snapshots);
    // These two codes are handled as an alarm without pictures and answered with false; other
    // failures are shown to the user and send no result signal.
    if (rc == kNoPictureCode || rc == kNoMatchCode) {
        emit openPictureResultSignal(sourceId, time, type, false);
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No image.")));
        return;
    }
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    const QString folder = TempFolder();
    QStringList pictures;
    int k = 0;
    for (const CAlarmSnapshotPic& snapshot : snapshots) {
        // For source 5, time 1700 and type 2 the third snapshot is named 5_1700_2_2. The counter
        // also advances when a save fails, so names may have gaps but do not repeat within one
        // request.
        const QString base = folder + QStringLiteral("/%1_%2_%3_%4").arg(sourceId).arg(time).arg(int(type)).arg(k++);
        if (!folder.isEmpty()
            && Svc()->AlarmSaveSnapshotFile(snapshot.strUrl, QFile::encodeName(base).toStdString()) == 0)
            pictures.append(base + QStringLiteral(".jpg"));
    }
    if (!pictures.isEmpty()) {
        m_pictures = pictures;
        // An index, hence the minus one: with kCells at 4, say, 10 pictures give 3 and 2 pictures
        // give 1. Cells after it stay blank from the reset.
        m_lastShown = qMin(int(pictures.size()), kCells) - 1;
        ui->lblPic->setText(tr("Total %1 image(s)").arg(pictures.size()));
        ui->lblPage->setText(tr("Page 1"));
        for (int i = 0; i <= m_lastShown; ++i)
            m_cells[i]->SetPicture(m_pictures, i);
    }
    // True follows from the search having succeeded, even if no file was saved.
    emit openPictureResultSignal(sourceId, time, type, true);
}

void AlarmRecordLinkPicture::SetSelWin(int iWinId)
{
    // As unsigned, a negative number becomes a very large one, so this one comparison rejects both
    // -1 and kCells.
    if (static_cast<unsigned int>(iWinId) >= static_cast<unsigned int>(kCells)) {
        LinkPictureLog(3, __LINE__, QStringLiteral("Invalid win [%1]").arg(iWinId));
        return;
    }
    for (AlarmRecordLinkPicturePanel* cell : m_cells)
        cell->setStyleSheet(QLatin1String(kCellNormal));
    m_cells[iWinId]->setStyleSheet(QLatin1String(kCellSelected));
}

bool AlarmRecordLinkPicture::IsFirstPage() const
{
    return m_pictures.isEmpty() || m_lastShown < kCells;
}

bool AlarmRecordLinkPicture::IsLastPage() const
{
    const int count = m_pictures.size();
    if (count <= kCells)
        return true;
    // Size of the last page, a full one if the count divides evenly. With 4 cells and 10 pictures
    // it is 2, so the last page begins at index 8: m_lastShown 9 is on it, 7 is not.
    const int rest = count % kCells == 0 ? kCells : count % kCells;
    return m_lastShown >= count - rest;
}

void AlarmRecordLinkPicture::ShowPageNumber()
{
    // Rounds up to a page number counted from 1: with 4 cells, index 3 gives 7 / 4 = 1 and index 9
    // gives 13 / 4 = 3.
    ui->lblPage->setText(tr("Page %1").arg((m_lastShown + kCells) / kCells));
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (IsFirstPage())
        return;
    // Number of pictures on the current page, where 0 stands for a full one. With 4 cells, index 9
    // goes back 2 to 7, and 7 goes back 4 to 3.
    const int back = (m_lastShown + 1) % kCells;
    m_lastShown -= back == 0 ? kCells : back;
    // A page before the current one is full, so every cell gets a picture and none needs clearing.
    for (int i = 0; i < kCells; ++i)
        m_cells[i]->SetPicture(m_pictures, m_lastShown - (kCells - 1) + i);
    ShowPageNumber();
}

void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    if (m_pictures.size() <= kCells || IsLastPage())
        return;
    // With 10 pictures, 4 cells and m_lastShown at 7, 2 remain: the first two cells show 8 and 9,
    // the others are cleared, and m_lastShown becomes 9.
    const int remaining = m_pictures.size() - 1 - m_lastShown;
    const int step = qMin(remaining, kCells);
    for (int i = 0; i < kCells; ++i) {
        if (remaining >= i + 1)
            m_cells[i]->SetPicture(m_pictures, m_lastShown + 1 + i);
        else
            m_cells[i]->ClearPicture();
    }
    // Moved on after the loop, which counts from the old value.
    m_lastShown += step;
    ShowPageNumber();
}
