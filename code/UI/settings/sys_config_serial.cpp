/*
 * Edits the serial port settings held under SYS_CFG_COMM. List entries carry the stored number as
 * item data, and LoadParam and SaveParam translate through that data rather than through list
 * positions. LoadParam also keeps the record in m_param, against which SaveParam compares before
 * it writes. Whether the baud rate, data bits and protocol can be edited follows from the chosen
 * port, in comNumChanged.
 */
#include "sys_config_serial.h"

#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_serial.h"

SysConfigSerial::SysConfigSerial(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigSerial)
{
    ui->setupUi(this);
    for (QComboBox* box : {ui->oPort, ui->oBaud, ui->oDatabit, ui->oProtocol})
        SysConfigCommon::PlainPopup(box);
    ui->oPort->setEditable(false);
    // The stored value is one less than the list index: None at index 0 is -1, and COM3 at index 3
    // is 2.
    ui->oPort->addItem(tr("None"), -1);
    ui->oPort->addItem(tr("COM1"), 0);
    ui->oPort->addItem(tr("COM2"), 1);
    ui->oPort->addItem(tr("COM3"), 2);
    for (int baud : {1200, 2400, 4800, 9600, 19200})
        ui->oBaud->addItem(QString::number(baud), baud);
    for (int bits = 5; bits <= 8; ++bits)
        ui->oDatabit->addItem(QString::number(bits), bits);
    ui->oProtocol->addItem(tr("Pelco-P"), 0);
    ui->oProtocol->addItem(tr("LC-K"), 1);

    ui->oPort->setCurrentIndex(0);
    ui->oBaud->setEnabled(false);
    ui->oDatabit->setEnabled(false);
    ui->oProtocol->setEnabled(false);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    connect(ui->oPort, QOverload<int>::of(&QComboBox::activated), this, &SysConfigSerial::comNumChanged);
    LoadParam();
}

SysConfigSerial::~SysConfigSerial()
{
    delete ui;
}

void SysConfigSerial::LoadParam()
{
    CCommParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_COMM, &param);
    SysConfigCommon::SelectData(ui->oPort, param.nPort);
    SysConfigCommon::SelectData(ui->oBaud, param.nBaudRate);
    SysConfigCommon::SelectData(ui->oDatabit, param.nDataBits);
    SysConfigCommon::SelectData(ui->oProtocol, param.nProtocol);
    // Selecting an entry from code does not emit activated, so the enabled state is brought up to
    // date by hand; the argument is ignored.
    comNumChanged(0);
    m_param = param;
}

void SysConfigSerial::comNumChanged(int)
{
    const bool port = SysConfigCommon::CurrentData(ui->oPort) != -1;
    ui->oBaud->setEnabled(port);
    ui->oDatabit->setEnabled(port);
    ui->oProtocol->setEnabled(port);
}

int SysConfigSerial::SaveParam()
{
    CCommParam param = m_param;
    // Disabled lists are read too, so with port None the baud rate, data bits and protocol on show
    // are still saved.
    param.nPort = SysConfigCommon::CurrentData(ui->oPort);
    param.nBaudRate = SysConfigCommon::CurrentData(ui->oBaud);
    param.nDataBits = SysConfigCommon::CurrentData(ui->oDatabit);
    param.nProtocol = SysConfigCommon::CurrentData(ui->oProtocol);
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_COMM, &param);
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

void SysConfigSerial::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_COMM, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}
