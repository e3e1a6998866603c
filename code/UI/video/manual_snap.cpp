/*
 * Shows captured pictures as tiles in a three-column table and applies the dialog's format,
 * remarks and selection to all of them. Showing the dialog emits start_Snap, and each capture then
 * comes in through OnGetSnapItem, which builds a tile and adds it to m_lstItems. The other slots
 * walk that list; the tiles do the file work themselves. Rejecting the dialog deletes the tiles'
 * files and then their folder.
 */
#include "manual_snap.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QShowEvent>

#include "custom_edit.h"
#include "manual_snap_item.h"
#include "pop_info.h"
#include "ui_manual_snap.h"

ManualSnap::ManualSnap(int format, QWidget* parent) : DialogEx(parent), ui(new Ui::ManualSnap)
{
    ui->setupUi(this);
    SetMaxEnable(false);
    SetTitle(tr("Manual Snapshot"));
    m_strCaptureFolder.clear();

    // Both buttons lead to one slot that ignores its argument and reads the BMP button, so it does
    // not matter which signal comes first.
    connect(ui->JPEGbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(ui->BMPbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);

    // Any other value leaves the choice the form came with.
    if (format == 1)
        ui->JPEGbutton->setChecked(true);
    else if (format == 0)
        ui->BMPbutton->setChecked(true);

    // Renamed only after setupUi, which connects on_btnsaveselected_clicked by the button's name
    // in the form.
    ui->btnsaveselected->setObjectName(QStringLiteral("btnFirst"));
    ui->remaksTextEdit->SetTextLength(250, 0);
    m_nRow = 0;
    m_nColumn = 0;
    QTableWidget* table = ui->tableWidget;
    table->setMouseTracking(true);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setRowCount(1);
    table->setColumnCount(3);
    table->horizontalHeader()->setDefaultSectionSize(194);
    table->verticalHeader()->setDefaultSectionSize(247);
    ui->remaksTextEdit->setMouseTracking(true);
    ui->remaksTextEdit->setReadOnly(false);

    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(ui->remaksTextEdit, &QTextEdit::textChanged, this, &ManualSnap::SetItemMarks);
    ui->framedown->hide();
}

ManualSnap::~ManualSnap()
{
    delete ui;
}

void ManualSnap::showEvent(QShowEvent*)
{
    // The receiver must be connected before the dialog is shown, or this request is lost.
    emit start_Snap();
}

void ManualSnap::OnGetSnapItem(QString& file)
{
    const QString path = QDir::toNativeSeparators(file);
    // The first capture sets the folder that DeletePicture later tries to remove.
    if (m_strCaptureFolder.isEmpty())
        m_strCaptureFolder = path.left(path.lastIndexOf(QDir::separator()));
    auto* item = new ManualSnapItem(path);
    item->SetPicFormat(ui->BMPbutton->isChecked() ? 0 : 1);
    m_lstItems.append(item);
    // The fourth picture finds column 3, so row 1 is added and it goes to column 0. The row has to
    // exist before setCellWidget.
    if (m_nColumn > 2) {
        ++m_nRow;
        ui->tableWidget->setRowCount(m_nRow + 1);
        m_nColumn = 0;
    }
    // The table takes ownership of the tile here; m_lstItems only refers to it.
    ui->tableWidget->setCellWidget(m_nRow, m_nColumn, item);
    ++m_nColumn;
    connect(item, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetSelectAll(int state)
{
    const bool checked = state == Qt::Checked;
    for (ManualSnapItem* item : m_lstItems)
        item->CheckBox()->setChecked(checked);
}

void ManualSnap::on_btnsaveselected_clicked()
{
    const QString folder = ManualSnapItem::ChooseFolder(this);
    if (folder.isEmpty())
        return;
    // All tiles are checked before the first copy, ticked or not, so a refused folder receives
    // nothing.
    for (ManualSnapItem* item : m_lstItems) {
        if (item->IsCaptureFolder(folder)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("The pictures cannot be saved into the folder that holds the captures.")));
            return;
        }
    }
    int selected = 0;
    int saved = 0;
    QString written;
    for (ManualSnapItem* item : m_lstItems) {
        if (!item->CheckBox()->isChecked())
            continue;
        ++selected;
        if (item->SavePic(folder)) {
            ++saved;
            // Ends as the path of the last picture saved, and stays empty when none was. With
            // three ticked and one not copied the text reads 2 of 3.
            written = item->TargetPath(folder);
        }
    }
    const QString text
        = saved == selected ? tr("%1 picture(s) saved.").arg(saved) : tr("%1 of %2 picture(s) saved.").arg(saved).arg(selected);
    PopInfo::GetInstance()->ShowMsg(SavedFolderNotice(text, folder, written));
}

void ManualSnap::OnSetItemFormat(bool)
{
    const bool bmp = ui->BMPbutton->isChecked();
    for (ManualSnapItem* item : m_lstItems) {
        item->SetPicFormat(bmp ? 0 : 1);
        if (bmp)
            ui->framedown->hide();
    }
}

void ManualSnap::SetItemMarks()
{
    const QString marks = ui->remaksTextEdit->toPlainText();
    for (ManualSnapItem* item : m_lstItems)
        item->SetPicMarks(marks);
}

void ManualSnap::CheckSelectAll(int state)
{
    if (state == Qt::Checked)
        return;
    // Unticking one tile clears Select All. Were the slot still connected, that change would
    // untick all the other tiles as well.
    disconnect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    ui->SelectAllcheckBox->setChecked(false);
    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

void ManualSnap::DeletePicture()
{
    for (ManualSnapItem* item : m_lstItems)
        item->DeleteOriginalImage();
    // rmdir removes only an empty folder, so the tiles delete their files first, and a folder that
    // holds anything else stays.
    if (!m_strCaptureFolder.isEmpty() && QFileInfo(m_strCaptureFolder).isDir())
        QDir().rmdir(m_strCaptureFolder);
}
