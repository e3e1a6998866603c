/*
 * Turns clicks on one wall's button into signals that carry the wall record or its id. It changes
 * no wall itself: the owner reacts to the signals and returns an edited record through
 * OnEditWallInfo, which refreshes the stored copy and the text.
 */
#include "wall_add_wall_btn.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>

#include "my_messag_box.h"
#include "ui_wall_add_wall_btn.h"

const char* const WallAddWallBtn::kNormalStyle = "QPushButton{background-color: #263040; color:#93a0b1;}"
                                                 "                                      "
                                                 "QFrame{background-color: #263040;}";
const char* const WallAddWallBtn::kCurrentStyle = "QPushButton{background-color: #0089fa; color:#ffffff;}"
                                                  "                                      "
                                                  "QFrame{background-color: #0089fa;}";

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent)
    : QWidget(parent), ui(new Ui::WallAddWallBtn), m_wall(wall)
{
    // Signals with these types can pass through a queued connection only once the types are
    // registered.
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
    qRegisterMetaType<WALL_ID>("WALL_ID");
    ui->setupUi(this);
    UpdateWallText();
    // Renamed only after setupUi, which connects on_btnText_clicked by the name btnText; an
    // earlier rename would break that match.
    ui->frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    ui->btnText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    ui->btnWall->setObjectName(QStringLiteral("btnWallOperategrond1"));
    setStyleSheet(QLatin1String(kNormalStyle));

    // Both actions exist even without the menu, so SetEditVisible works on a button that is not
    // editable.
    m_pEditAction = new QAction(tr("Edit"), this);
    m_pDelAction = new QAction(tr("Delete"), this);
    connect(m_pEditAction, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
    connect(m_pDelAction, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
    if (editable) {
        m_pMenu = new QMenu(this);
        m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
        m_pMenu->addAction(m_pEditAction);
        m_pMenu->addAction(m_pDelAction);
        ui->btnWall->setMenu(m_pMenu);
    } else {
        ui->btnWall->hide();
    }
}

WallAddWallBtn::~WallAddWallBtn()
{
    delete ui;
}

void WallAddWallBtn::SetEditVisible(bool visible)
{
    m_pEditAction->setVisible(visible);
}

void WallAddWallBtn::UpdateWallText()
{
    const QString name = QString::fromStdString(m_wall.strName);
    const QFontMetrics metrics(QApplication::font());
    // Elided to the width at this moment; after a resize the text changes only when this method
    // runs again.
    ui->btnText->setText(metrics.elidedText(name, Qt::ElideRight, ui->btnText->width()));
    ui->btnText->setToolTip(name);
}

void WallAddWallBtn::OnEditWallInfo(CVideoWallInfo wall)
{
    m_wall = wall;
    UpdateWallText();
}

void WallAddWallBtn::on_btnText_clicked()
{
    emit sig_SelWall(m_wall);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_wall.lWallId);
}

void WallAddWallBtn::onDelWall()
{
    // Any result other than 1 drops the request, so no signal goes out.
    if (MyMessagBox::ShowMessage(1, tr("Deleting the video wall may affect existing services. Continue?")) == 1)
        emit sig_DelWall(m_wall.lWallId);
}
