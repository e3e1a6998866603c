/*
 * Keeps a typed window rectangle inside the wall in three steps. The constructor gives each field
 * its own range, a finished X or Y edit narrows the width or height range to what is left of the
 * wall, and OK tests the sums. Text changes, also those made by SetArea, go through OnTextChanged
 * and GetArea to the signal.
 */
#include "wall_screen_info.h"

#include "pop_info.h"
#include "ui_wall_screen_info.h"
#include "wall_dialog_ranges.h"

WallScreenInfo::WallScreenInfo(int& minWidth, int& minHeight, int& wallWidth, int& wallHeight, QWidget* parent)
    : DialogEx(parent),
      ui(new Ui::WallScreenInfo),
      m_minWidth(minWidth),
      m_minHeight(minHeight),
      m_wallWidth(wallWidth),
      m_wallHeight(wallHeight)
{
    ui->setupUi(this);
    SetMaxEnable(false);
    // The upper limit is passed before the lower one. X stops where the narrowest window still
    // fits: a wall 3840 wide and a minimum of 480 let X run from 0 to 3360.
    SetWallNumberRange(ui->edit_X, m_wallWidth - m_minWidth, 0);
    SetWallNumberRange(ui->edit_Y, m_wallHeight - m_minHeight, 0);
    SetWallNumberRange(ui->edit_Width, m_wallWidth, m_minWidth);
    SetWallNumberRange(ui->edit_Height, m_wallHeight, m_minHeight);
    for (CustomEdit* edit : {ui->edit_X, ui->edit_Y, ui->edit_Width, ui->edit_Height})
        connect(edit, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    // Each edit clamped its own text first: its connection was made when it was built.
    connect(ui->edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(ui->edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
}

WallScreenInfo::~WallScreenInfo()
{
    delete ui;
}

void WallScreenInfo::SetArea(QRect& oArea)
{
    ui->edit_X->setText(QString::number(oArea.left()));
    ui->edit_Y->setText(QString::number(oArea.top()));
    // QRect::width() would give one more than this difference: left 100 and right 580 make 480
    // here, but 481 there.
    ui->edit_Width->setText(QString::number(oArea.right() - oArea.left()));
    ui->edit_Height->setText(QString::number(oArea.bottom() - oArea.top()));
}

void WallScreenInfo::GetArea(QRect& oArea)
{
    const int x = ui->edit_X->text().toInt();
    const int y = ui->edit_Y->text().toInt();
    oArea.setLeft(x);
    oArea.setTop(y);
    oArea.setRight(x + ui->edit_Width->text().toInt());
    oArea.setBottom(y + ui->edit_Height->text().toInt());
}

void WallScreenInfo::OnTextChanged()
{
    // While a field is empty the report is the all-zero rectangle, not a half-typed one.
    QRect oArea(QPoint(0, 0), QPoint(0, 0));
    if (!ui->edit_X->text().isEmpty() && !ui->edit_Y->text().isEmpty() && !ui->edit_Width->text().isEmpty()
        && !ui->edit_Height->text().isEmpty())
        GetArea(oArea);
    emit sig_AreaChanged(oArea);
}

void WallScreenInfo::OnStartXEditFinished()
{
    // X 1000 on a wall 3840 wide leaves a width of at most 2840.
    SetWallNumberRange(ui->edit_Width, m_wallWidth - ui->edit_X->text().toInt(), m_minWidth);
}

void WallScreenInfo::OnStartYEditFinished()
{
    SetWallNumberRange(ui->edit_Height, m_wallHeight - ui->edit_Y->text().toInt(), m_minHeight);
}

void WallScreenInfo::on_btnOk_clicked()
{
    if (ui->edit_X->text().isEmpty() || ui->edit_Y->text().isEmpty() || ui->edit_Width->text().isEmpty()
        || ui->edit_Height->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please complete the settings.")));
        return;
    }
    QRect oArea;
    GetArea(oArea);
    // The sum is tested again because a range covers one field only: X 1000 with width 3000 ends
    // at 4000, past a wall of 3840. Ending exactly on the wall's edge passes.
    if (oArea.right() > m_wallWidth || oArea.bottom() > m_wallHeight) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Width/height exceeds the range.")));
        return;
    }
    accept();
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}
