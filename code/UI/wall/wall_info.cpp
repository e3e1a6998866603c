/*
 * Loads a wall record into the edits, lets the LED check box and the row and column counts decide
 * which size edits are open, and checks the entries on OK. OK changes no record; GetWallInfo reads
 * the widgets again, so the dialog object must still exist when it is called. An empty last-column
 * or last-row size is allowed throughout and stands for a full screen.
 */
#include "wall_info.h"

#include "pop_info.h"
#include "svc_common_util.h"
#include "ui_wall_info.h"
#include "wall_dialog_ranges.h"

namespace {

// Smallest LED screen the wall takes, in pixels.
const int kLedMinWidth = 352;
const int kLedMinHeight = 288;

} // namespace

WallInfo::WallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap, QWidget* parent)
    : DialogEx(parent), ui(new Ui::WallInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Video Wall Info"));
    // One shared object name lets a single style rule reach all four; the code still tells them
    // apart by pointer.
    for (QPushButton* star : {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4})
        star->setObjectName(QStringLiteral("Star"));
    ui->pushButton_3->hide();
    ui->pushButton_4->hide();
    connect(ui->cbLed, &CustomCheck::toggled, this, &WallInfo::OnLedCheckToggled);
    connect(ui->oRow, &QLineEdit::editingFinished, this, &WallInfo::OnRowChanged);
    connect(ui->oCol, &QLineEdit::editingFinished, this, &WallInfo::OnColChanged);
    SetWallNumberRange(ui->oRow, oCap.nMaxRows, 1);
    SetWallNumberRange(ui->oCol, oCap.nMaxCols, 1);
    ui->btnOk->setText(tr("OK"));

    CCommonUtil::GetRealPixel(oWall.nOutFormat, m_nPixelWidth, m_nPixelHeight);
    ui->oCol->setText(QString::number(oWall.nCols));
    ui->oRow->setText(QString::number(oWall.nRows));
    const bool ledPitch = oWall.nLedPitch != 0;
    ui->cbLed->SetChecked(ledPitch);
    // Called directly so the edits get their state whether or not SetChecked emits toggled. It
    // reads the row and column counts, so those are set first, and it may write full pixel sizes,
    // so the record's own sizes are set after it.
    OnLedCheckToggled(ledPitch);

    SetWallNumberRange(ui->oLedWidth, m_nPixelWidth, kLedMinWidth);
    SetWallNumberRange(ui->oSpecWidth, m_nPixelWidth, kLedMinWidth);
    SetWallNumberRange(ui->oLedHeight, m_nPixelHeight, kLedMinHeight);
    SetWallNumberRange(ui->oSpecHeight, m_nPixelHeight, kLedMinHeight);
    ui->oLedWidth->setText(QString::number(oWall.nLedWidth));
    ui->oLedHeight->setText(QString::number(oWall.nLedHeight));
    ui->oSpecWidth->setText(QString::number(oWall.nLastColWidth));
    ui->oSpecHeight->setText(QString::number(oWall.nLastRowHeight));
    ui->cbLed->setEnabled(oWall.nWallType == VIDEO_WALL_PZ && oCap.nLedPitchSupport != 0);
}

WallInfo::~WallInfo()
{
    delete ui;
}

// Sizes are copied even when the LED box is unchecked. With a width of 960 and an empty last
// column, toInt gives 0 and the last column becomes 960.
void WallInfo::GetWallInfo(CVideoWallInfo& oWall)
{
    oWall.nRows = ui->oRow->text().toInt();
    oWall.nCols = ui->oCol->text().toInt();
    oWall.nLedPitch = ui->cbLed->IsChecked() ? 1 : 0;
    oWall.nLedWidth = ui->oLedWidth->text().toInt();
    oWall.nLedHeight = ui->oLedHeight->text().toInt();
    oWall.nLastColWidth = ui->oSpecWidth->text().toInt();
    oWall.nLastRowHeight = ui->oSpecHeight->text().toInt();
    if (oWall.nLastColWidth == 0)
        oWall.nLastColWidth = oWall.nLedWidth;
    if (oWall.nLastRowHeight == 0)
        oWall.nLastRowHeight = oWall.nLedHeight;
}

void WallInfo::on_btnOk_clicked()
{
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The row or column cannot be empty.")));
        return;
    }
    if (!ui->cbLed->IsChecked()) {
        accept();
        return;
    }
    if (ui->oLedWidth->text().isEmpty() || ui->oLedHeight->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Special LED width and height cannot be empty.")));
        return;
    }
    // An empty last size reads as 0, which is even and passes; 353 leaves a remainder of 1 and is
    // refused.
    for (CustomEdit* edit : {ui->oLedWidth, ui->oLedHeight, ui->oSpecWidth, ui->oSpecHeight}) {
        if (edit->text().toInt() % 2 != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter an even number.")));
            return;
        }
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

// Checking the box overwrites the sizes with the output format's full pixels; unchecking only
// locks the edits and keeps their text.
void WallInfo::OnLedCheckToggled(bool checked)
{
    const int rows = ui->oRow->text().toInt();
    const int cols = ui->oCol->text().toInt();
    ui->oLedWidth->setEnabled(checked);
    ui->oLedHeight->setEnabled(checked);
    ui->oSpecWidth->setEnabled(checked && cols != 1);
    ui->oSpecHeight->setEnabled(checked && rows != 1);
    ui->pushButton_3->setVisible(checked);
    ui->pushButton_4->setVisible(checked);
    if (!checked)
        return;
    // With a single column there is no separate last column, so its edit stays locked and its text
    // untouched. Rows work the same way.
    if (cols != 1)
        ui->oSpecWidth->setText(QString::number(m_nPixelWidth));
    if (rows != 1)
        ui->oSpecHeight->setText(QString::number(m_nPixelHeight));
    ui->oLedWidth->setText(QString::number(m_nPixelWidth));
    ui->oLedHeight->setText(QString::number(m_nPixelHeight));
}

// A new row count drops the old last-row height, typed or loaded; left empty, it becomes the
// screen height in GetWallInfo.
void WallInfo::OnRowChanged()
{
    if (!ui->cbLed->IsChecked())
        return;
    ui->oSpecHeight->setEnabled(ui->oRow->text().toInt() != 1);
    ui->oSpecHeight->clear();
}

void WallInfo::OnColChanged()
{
    if (!ui->cbLed->IsChecked())
        return;
    ui->oSpecWidth->setEnabled(ui->oCol->text().toInt() != 1);
    ui->oSpecWidth->clear();
}
