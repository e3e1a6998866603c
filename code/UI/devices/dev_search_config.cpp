/*
 * Edits the discovery settings that the search form probes with, and writes them only once OK has
 * passed its checks. The constructor loads the group of mode 0; SetMode switches to the caller's
 * mode and loads again, so it belongs before the dialog is run. While the dialog is open, the two
 * address editors copy their first three parts to each other, which keeps the range inside one
 * block of 256 addresses.
 */
#include "dev_search_config.h"

#include <QRegularExpression>

#include "data_config_ini.h"
#include "dialog_title.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "ui_dev_search_config.h"

namespace DevSearchConfigRules {

const int kNoticeInfo = 1;
const int kInvalidIp = 5045;

void Inform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kNoticeInfo, text, std::string(), -1, std::string()));
}

} // namespace DevSearchConfigRules

DevSearchConfig::DevSearchConfig(QWidget* parent) : DialogEx(parent), ui(new Ui::DevSearchConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed only after setupUi, which connects on_btnOK_clicked by the button's original object
    // name.
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The width given, or four parts as wide as "255" in the font.
    for (IpAddress* address : {ui->oStartAddress, ui->oEndAddress})
        address->setMaximumWidth(qMax(address->maximumWidth(), address->minimumSizeHint().width()));
    // Loaded before the editors are connected, so setting the two texts here copies no parts
    // between them.
    LoadConfig();
    connect(ui->oStartAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnStartChanged);
    connect(ui->oEndAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnEndChanged);
    m_pTitle->GetMaxButton()->hide();
}

DevSearchConfig::~DevSearchConfig()
{
    delete ui;
}

void DevSearchConfig::SetMode(int mode)
{
    m_nMode = mode;
    LoadConfig();
    // Loaded with the editors connected: the start takes the end's segment even when
    // the texts were already there before.
    const QStringList end = ui->oEndAddress->GetText().split(QLatin1Char('.'));
    OnEndChanged(end.value(0), end.value(1), end.value(2), end.value(3));
}

QString DevSearchConfig::Group() const
{
    // Has to agree with DevSearchForm::SearchGroup, or the dialog would edit settings that the
    // form's probe does not read.
    return m_nMode == 1 ? QStringLiteral("DevDcSearch") : QStringLiteral("DevSearch");
}

void DevSearchConfig::LoadConfig()
{
    const QString group = Group();
    ui->EnableAuto->setChecked(DataConfigIni::Read(group, QStringLiteral("EnableAuto"), false).toBool());
    ui->EnableSection->setChecked(DataConfigIni::Read(group, QStringLiteral("EnableSection"), false).toBool());
    ui->oStartAddress->SetText(DataConfigIni::Read(group, QStringLiteral("StartAddress"), QString()).toString());
    ui->oEndAddress->SetText(DataConfigIni::Read(group, QStringLiteral("EndAddress"), QString()).toString());
}

void DevSearchConfig::SaveConfig()
{
    DataConfigIni::Write(Group(),
        {{QStringLiteral("EnableAuto"), ui->EnableAuto->isChecked()},
            {QStringLiteral("EnableSection"), ui->EnableSection->isChecked()},
            {QStringLiteral("StartAddress"), ui->oStartAddress->GetText()},
            {QStringLiteral("EndAddress"), ui->oEndAddress->GetText()}});
}

bool DevSearchConfig::IsValidIp(const QString& ip)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[1-9])\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\."
        "(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)$"));
    return pattern.match(ip).hasMatch();
}

void DevSearchConfig::on_EnableSection_toggled(bool checked)
{
    ui->oStartAddress->setEnabled(checked);
    ui->oEndAddress->setEnabled(checked);
}

void DevSearchConfig::on_btnOK_clicked()
{
    using DevSearchConfigRules::Inform;
    if (!ui->EnableAuto->isChecked()) {
        if (!IsValidIp(ui->oStartAddress->GetText()) || !IsValidIp(ui->oEndAddress->GetText())) {
            Inform(TxtErrCode::GetInstance()->GetErrorText(DevSearchConfigRules::kInvalidIp));
            return;
        }
        // Equal addresses pass and give a range of one address.
        if (ui->oEndAddress->GetIpValue() < ui->oStartAddress->GetIpValue()) {
            Inform(tr("Start IP should be less than end IP."));
            return;
        }
    }
    // Saved before accept, because the search form starts a new probe from the stored settings as
    // soon as the dialog returns Accepted.
    SaveConfig();
    accept();
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}

void DevSearchConfig::OnStartChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    ui->oEndAddress->SetPartText(section1, 0);
    ui->oEndAddress->SetPartText(section2, 1);
    ui->oEndAddress->SetPartText(section3, 2);
}

void DevSearchConfig::OnEndChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    ui->oStartAddress->SetPartText(section1, 0);
    ui->oStartAddress->SetPartText(section2, 1);
    ui->oStartAddress->SetPartText(section3, 2);
}
