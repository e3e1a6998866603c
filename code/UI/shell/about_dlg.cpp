/*
 * Fills the dialog from the customised product information, which supplies the name, version,
 * legal notice and mobile-app flag; this happens once, in the constructor. Parts without data are
 * hidden or replaced. The build line starts hidden, and eventFilter, installed on the two version
 * labels, reveals it on a double-click.
 */
#include "about_dlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include "svc_manager.h"
#include "ui_about_dlg.h"

namespace {
const char kVersionCode[] = "V1.0.0";
const char kBuildName[] = "Halvern Client 1.0.0";
} // namespace

AboutDlg::AboutDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    ui->copyright->setObjectName(QStringLiteral("CopyrightIcon"));
    ui->pushButton->setObjectName(QStringLiteral("LogoIcon"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));

    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    const QString notice = QString::fromStdString(info.strLegalNotice);
    const QString address = QString::fromStdString(info.strNoticeUrl);
    if (!notice.isEmpty()) {
        // A child of the dialog, which deletes it; m_notice stays null without a notice.
        m_notice = new QLabel(this);
        if (!address.isEmpty()) {
            m_notice->setText(QStringLiteral("<a href = \"%1\"> %2</a>").arg(address, notice));
            m_notice->setOpenExternalLinks(true);
            connect(m_notice, &QLabel::linkActivated, this, &AboutDlg::openUrl);
        } else {
            // Keeps QLabel from guessing the format, so a notice with tags in it is shown
            // literally.
            m_notice->setTextFormat(Qt::PlainText);
            m_notice->setText(notice);
        }
        ui->leftBottomLayout->insertWidget(1, m_notice);
    } else {
        ui->copyright->hide();
    }

    if (info.nMobileApp == 0) {
        ui->lblApp->hide();
        ui->QRCode->hide();
    }

    const QString product = QString::fromStdString(info.strProductName);
    ui->lblAppName->setText(product);
    setWindowTitle(tr("About %1").arg(product));
    connect(ui->okBtn, &QPushButton::clicked, this, &AboutDlg::close);

    const QString version = QString::fromStdString(info.strVersion);
    // An empty configured version falls back to the built-in name.
    ui->lblOutVer->setText(version.isEmpty() ? BuildName() : version);
    ui->lblBuildTime->setText(BuildLine());
    ui->lblBuildTime->hide();
    ui->lblVersion->installEventFilter(this);
    ui->lblOutVer->installEventFilter(this);

    // Changing window flags hides a widget that is already shown, so this belongs before the first
    // show.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

QString AboutDlg::BuildName()
{
    return QString::fromLatin1(kBuildName);
}

QString AboutDlg::BuildLine()
{
    // __DATE__ and __TIME__ give the moment this source file was compiled, not that of the whole
    // program.
    return tr("%1 Built on %2 %3").arg(QString::fromLatin1(kVersionCode), QStringLiteral(__DATE__), QStringLiteral(__TIME__));
}

void AboutDlg::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->lblVersion || watched == ui->lblOutVer) && event->type() == QEvent::MouseButtonDblClick) {
        ui->lblBuildTime->show();
        adjustSize();
    }
    // The base filter still gets the event, so the double-click is not swallowed here.
    return DialogEx::eventFilter(watched, event);
}
