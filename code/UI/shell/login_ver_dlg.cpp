/*
 * Fetches an installer over HTTP and writes it to disk piece by piece as the data arrives. The
 * Download button checks the address, opens a free file name in the chosen folder and starts the
 * request; the reply's signals then drive the writing, the progress bar and the end. m_reply is
 * non-null only while a download runs, and the slots test it before they act. A failed or stopped
 * download removes its file, and only a complete one closes the dialog as accepted.
 */
#include "login_ver_dlg.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include "common_constants.h"
#include "file_chooser.h"
#include "log_util.h"
#include "my_messag_box.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "ui_login_ver_dlg.h"

namespace {

// RecentFolder key; Start and Remember must use the same one, or Browse would not reopen in the
// last chosen folder.
const char* const kFolderPurpose = "upgrade-download";

} // namespace

QStringList LoginVerDlg::s_testFolders;
QString LoginVerDlg::s_lastBrowseStart;

LoginVerDlg::LoginVerDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::LoginVerDlg)
{
    ui->setupUi(this);
    ui->lineEdit->setText(QString::fromStdString(CCommonUtil::GetModulePath()));
    ui->progressBar->hide();
    ui->btnStop->hide();
    // Names the style sheet draws by; the by-name connections stay.
    ui->btnDownload->setObjectName(QStringLiteral("btnOk"));
    ui->btnStop->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnBrowse->setObjectName(QStringLiteral("btnPublicNomal"));
    ui->frame->setObjectName(QStringLiteral("UpgradeFrame"));
    ui->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
}

LoginVerDlg::~LoginVerDlg()
{
    DropDownload();
    delete ui;
}

void LoginVerDlg::QueueTestFolder(const QString& folder)
{
    s_testFolders.append(folder);
}

QString LoginVerDlg::LastBrowseStart()
{
    return s_lastBrowseStart;
}

void LoginVerDlg::SetVersionInfo(const QString& version, const QString& url, bool show)
{
    ui->label->setText(
        tr("A new version (%1) of client software is available. Please download and install.").arg(version));
    m_url = url;
    ui->label->setVisible(show);
}

// The path is decoded before it is split, so an encoded slash separates segments too:
// "/pkg/a%2Fsetup.deb" gives "setup.deb". A path ending in a slash leaves an empty segment and
// gives "download".
QString LoginVerDlg::LocalFileName(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QString name;
    for (const QChar c : segment) {
        // Control characters would cut the name short when it reaches the system.
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            continue;
        if (c.unicode() < 0x80 && INVALID_FILENAME_CHARS.find(char(c.unicode())) != std::string::npos)
            continue;
        name.append(c);
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    return name;
}

QString LoginVerDlg::TargetPath(const QString& folder, const QString& name)
{
    // The extension is taken from the file name only, never from the folder.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "client.tar.gz" splits into "client.tar" and ".gz". A name without
    // a dot gets an empty extension.
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    const QString base = folder + name.left(name.size() - ext.size());
    return CCommonUtil::GenSameFileName(base, ext) + ext;
}

void LoginVerDlg::on_btnBrowse_clicked()
{
    // The chooser starts where the operator last chose a folder, else in the home folder.
    s_lastBrowseStart = RecentFolder::Start(kFolderPurpose);
    QString folder;
    if (!s_testFolders.isEmpty())
        folder = s_testFolders.takeFirst();
    else
        folder = FileChooser::ChooseFolder(this, tr("Download Path"), s_lastBrowseStart);
    // Nothing was chosen: the path shown and the remembered folder both stay as they were.
    if (folder.isEmpty())
        return;
    RecentFolder::Remember(kFolderPurpose, folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    ui->lineEdit->setText(folder);
}

void LoginVerDlg::on_btnDownload_clicked()
{
    if (m_reply)
        return;
    const QUrl url(m_url);
    // Only a web download; other schemes would copy local or compiled-in files.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        UI_LOG(3, QString("Invalid download address [%1]").arg(m_url));
        MyMessagBox::ShowMessage(2, tr("Failed to download."));
        return;
    }

    QString folder = ui->lineEdit->text();
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    m_file.setFileName(TargetPath(folder, LocalFileName(url)));
    // Opened before the request is sent, so an unwritable folder is reported without any network
    // traffic.
    if (!m_file.open(QIODevice::WriteOnly)) {
        MyMessagBox::ShowMessage(
            2, tr("You have no write permission to the directory. Please choose a different path."));
        return;
    }

    // Cleared for each attempt; a flag left from an earlier failure would make downloadReadyRead
    // discard all the new data.
    m_writeFailed = false;
    m_reply = m_network.get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, &LoginVerDlg::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &LoginVerDlg::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &LoginVerDlg::downloadReadyRead);
    ui->btnBrowse->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->btnStop->show();
    ui->btnDownload->hide();
    ui->btnCancel->hide();
}

void LoginVerDlg::downloadReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    if (m_writeFailed || data.isEmpty())
        return;
    // A file that cannot take the data would be an incomplete installer.
    if (m_file.write(data) != data.size() || !m_file.flush()) {
        UI_LOG(3, QString("Write failed [%1]").arg(m_file.fileName()));
        m_writeFailed = true;
        // The abort makes the reply emit finished, so downloadFinished does the clean-up and the
        // report.
        m_reply->abort();
    }
}

void LoginVerDlg::downloadProgress(qlonglong received, qlonglong total)
{
    // Guards the division below.
    if (total == 0) {
        UI_LOG(4, "Total byte is 0");
        return;
    }
    ui->progressBar->setValue(static_cast<int>(received * 100 / total));
}

void LoginVerDlg::downloadFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Picks up data still waiting in the reply. This has to come before m_reply is cleared,
    // because downloadReadyRead does nothing without it; a write that fails here still sets
    // m_writeFailed for the test below.
    if (reply->error() == QNetworkReply::NoError)
        downloadReadyRead();
    // Cleared before the message box opens, since its event loop could otherwise let another slot
    // act on the finished reply.
    m_reply = nullptr;
    // The reply is the sender of this signal and must not be deleted directly; it stays valid for
    // the calls below until an event loop runs again.
    reply->deleteLater();
    m_file.close();

    if (reply->error() != QNetworkReply::NoError || m_writeFailed) {
        m_file.remove();
        ShowIdle();
        MyMessagBox::ShowMessage(2, tr("Failed to download."));
        return;
    }
    reply->close();
    accept();
}

void LoginVerDlg::on_btnStop_clicked()
{
    // The reply ends as a failed download, which removes the partial file.
    if (m_reply)
        m_reply->abort();
    // downloadFinished has normally restored the buttons by now; this also covers a press with no
    // download running.
    ShowIdle();
}

void LoginVerDlg::on_btnCancel_clicked()
{
    reject();
}

// Goes back to the idle buttons before closing, so that the same dialog can be shown again ready
// for a new download.
void LoginVerDlg::reject()
{
    DropDownload();
    ShowIdle();
    DialogEx::reject();
}

void LoginVerDlg::ShowIdle()
{
    ui->btnBrowse->setEnabled(true);
    ui->btnDownload->show();
    ui->btnCancel->show();
    ui->progressBar->hide();
    ui->btnStop->hide();
}

void LoginVerDlg::DropDownload()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // m_reply is cleared and the signals are cut before the abort, which emits finished:
    // downloadFinished would otherwise run and show a failure message, even from the destructor.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_file.close();
    m_file.remove();
}
