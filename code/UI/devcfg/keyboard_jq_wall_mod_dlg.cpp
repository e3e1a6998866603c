/*
 * Edits the keyboard number of one wall entry without storing it. SetWallInfo must come before
 * exec, as it fills the boxes and keeps the wall id and the numbers in use; OK checks the typed
 * number against them and sends the result by signal.
 */
#include "keyboard_jq_wall_mod_dlg.h"

#include "keyboard_common.h"
#include "ui_keyboard_jq_wall_mod_dlg.h"

namespace {

const int kMaxWallNumber = 254;

} // namespace

KeyboardJQWallModDlg::KeyboardJQWallModDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::KeyboardJQWallModDlg)
{
    ui->setupUi(this);
    ui->keyboardCode->SetNumberRange(kMaxWallNumber, 1);
    ui->keyboardCode->KeepOutOfRange();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Edit Item"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->JQWallName->setObjectName(QStringLiteral("editPublic"));
}

KeyboardJQWallModDlg::~KeyboardJQWallModDlg()
{
    delete ui;
}

void KeyboardJQWallModDlg::SetWallInfo(const CNetKBJQWallInfo& info, const QList<int>& numbers)
{
    ui->keyboardCode->setText(QString::number(info.nKeyNo));
    ui->JQWallName->setText(Keyboard::WallText(info.lWallId));
    m_numbers = numbers;
    m_wallId = info.lWallId;
    m_initialNumber = info.nKeyNo;
}

void KeyboardJQWallModDlg::on_btnOK_clicked()
{
    // For an entry with number 5 and the list 5 and 9, typing 5 is accepted as its own, 9 is
    // refused as taken and 300 as out of range.
    const int number = Keyboard::TypedNumber(ui->keyboardCode, tr("Please input a keyboard number."),
        tr("The keyboard number must be from %1 to %2.").arg(1).arg(kMaxWallNumber),
        tr("The keyboard number already exists. Please try again."), m_initialNumber, m_numbers);
    if (number < 0)
        return;
    CNetKBJQWallInfo info;
    info.lWallId = m_wallId;
    info.nKeyNo = number;
    // Sent before accept, so the receiver has the values when exec returns.
    emit sendCurrentWallInfo(info);
    accept();
}

void KeyboardJQWallModDlg::on_btnCancel_clicked()
{
    close();
}
