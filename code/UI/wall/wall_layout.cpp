/*
 * Names the bar's buttons for the style sheet, gives them tooltips and switches between the
 * binding pair and the splice pair. Each Show method sets the visibility of all four buttons, so
 * the calls can come in any order.
 */
#include "wall_layout.h"

#include "ui_wall_layout.h"

WallLayout::WallLayout(QWidget* parent) : QWidget(parent), ui(new Ui::WallLayout)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("walllayout_background"));
    ui->frame->setObjectName(QStringLiteral("walllayout_background"));
    ui->btnUnbind->setObjectName(QStringLiteral("Unbind"));
    ui->btnBindAll->setObjectName(QStringLiteral("BindAll"));
    ui->btnSplice->setObjectName(QStringLiteral("splice"));
    ui->btnUnsplice->setObjectName(QStringLiteral("unsplice"));
    ui->btnUnbind->setToolTip(tr("Unbind All"));
    ui->btnBindAll->setToolTip(tr("Bind All"));
    ui->btnSplice->setToolTip(tr("Splice"));
    ui->btnUnsplice->setToolTip(tr("Unsplice"));
}

WallLayout::~WallLayout()
{
    delete ui;
}

void WallLayout::ShowBindButtons()
{
    ui->btnUnbind->show();
    ui->btnBindAll->show();
    ui->btnSplice->hide();
    ui->btnUnsplice->hide();
}

// At most one of the splice pair is visible. Both take bEnabled, so the visible one has the right
// state whichever it is.
void WallLayout::ShowSpliceButtons(bool bSupported, bool bSpliced, bool bEnabled)
{
    if (bSupported) {
        ui->btnSplice->setVisible(!bSpliced);
        ui->btnUnsplice->setVisible(bSpliced);
        ui->btnSplice->setEnabled(bEnabled);
        ui->btnUnsplice->setEnabled(bEnabled);
    } else {
        ui->btnSplice->hide();
        ui->btnUnsplice->hide();
    }
    ui->btnUnbind->hide();
    ui->btnBindAll->hide();
}
