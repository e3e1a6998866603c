#include "customer_service_dlg.h"

#include "custom_draw.h"
#include "ui_customer_service_dlg.h"

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::CustomerServiceDlg)
{
    ui->setupUi(this);
    for (QLabel* label : {ui->lblHotLineNum, ui->lblQQLine, ui->lblWeChat, ui->lblSupportLine1, ui->lblSupportMail})
        label->setObjectName(QStringLiteral("CustomLable"));
    ui->ctdQQ->SetType(CustomDraw::IconQQ);
    ui->ctdHotLine->SetType(CustomDraw::IconHotLine);
    ui->ctdSupport->SetType(CustomDraw::IconSupport);
    ui->ctdWeChat->SetType(CustomDraw::IconWeChat);
    ui->lblQQrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_qqrcode.png")));
    ui->lblWechatrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_wechatrcode.png")));
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    delete ui;
}
