#pragma once
// Downloads a new client installer into a folder the operator chooses, with a
// progress bar. Accepted after a completed download, rejected on Cancel or close.

#include <QFile>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>

#include "dialog_ex.h"

namespace Ui {
class LoginVerDlg;
}

class QNetworkReply;

class LoginVerDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginVerDlg(QWidget* parent = nullptr);
    ~LoginVerDlg() override;

    void SetVersionInfo(const QString& version, const QString& url, bool show);

    // Name of the local file for a download address: the last segment of its path,
    // without slashes, backslashes or characters a file name may not hold; "download"
    // when nothing usable is left, so the file always lands in the chosen folder.
    static QString LocalFileName(const QUrl& url);
    // The free path in folder (ending with "/") for a file named name.
    static QString TargetPath(const QString& folder, const QString& name);

    // Test hook: while answers are queued, Browse takes the next one ("" = nothing
    // chosen) instead of opening the directory chooser.
    static void QueueTestFolder(const QString& folder);
    // Test hook: the folder the last Browse started in.
    static QString LastBrowseStart();

public slots:
    // A running download is stopped and its partial file removed.
    void reject() override;

    void downloadProgress(qlonglong received, qlonglong total);
    void downloadFinished();
    void downloadReadyRead();

private slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowse_clicked();
    void on_btnStop_clicked();

private:
    void ShowIdle();
    // Stops the running download without any report and removes its partial file.
    void DropDownload();

    static QStringList s_testFolders;
    static QString s_lastBrowseStart;

    Ui::LoginVerDlg* ui;
    QString m_url;
    QNetworkAccessManager m_network;
    QFile m_file;
    QNetworkReply* m_reply = nullptr;
    bool m_writeFailed = false;
};
