#include "customer_service_dlg.h"

#include <QLabel>

#include "custom_draw.h"
#include "ui_customer_service_dlg.h"

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::CustomerServiceDlg)
{
    ui->setupUi(this);
    // The fixed-size layout spans the whole dialog; the border is painted over its margins.
    setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : {ui->lblHotLineNum, ui->lblQQLine, ui->lblWeChat, ui->lblSupportLine1, ui->lblSupportMail})
        label->setObjectName(QStringLiteral("CustomLable"));
    ui->ctdQQ->SetType(CustomDraw::IconQQ);
    ui->ctdHotLine->SetType(CustomDraw::IconHotLine);
    ui->ctdSupport->SetType(CustomDraw::IconSupport);
    ui->ctdWeChat->SetType(CustomDraw::IconWeChat);
    ui->lblQQrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_qqrcode.png")));
    ui->lblWechatrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_wechatrcode.png")));

    // Tiles of their set width, wider (and the dialog with them) only where a one-line
    // text needs it in the font.
    int extra = 0;
    for (CustomDraw* tile : {ui->ctdHotLine, ui->ctdQQ, ui->ctdWeChat, ui->ctdSupport}) {
        int need = tile->maximumWidth();
        for (QLabel* label : tile->findChildren<QLabel*>()) {
            if (!label->wordWrap())
                need = qMax(need, label->sizeHint().width());
        }
        if (need > tile->maximumWidth()) {
            extra += need - tile->maximumWidth();
            tile->setFixedWidth(need);
        }
    }
    if (extra > 0)
        setFixedWidth(maximumWidth() + extra);
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    delete ui;
}
