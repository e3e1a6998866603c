#pragma once
// The member import dialog of a face library: picks the import file, runs the import in
// a worker thread of its own, shows its progress and the rows that failed.
//   FaceImportDlg dlg(libId, this);
//   connect(&dlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
//   connect(&dlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
//   dlg.exec();
// Destroying the dialog stops an import under way after the service call in progress.

#include <QStringList>
#include <QVector>

#include "dialog_ex.h"

class CFaceInfo;
class FaceImportFailedModel;
class ImportBackground;
class QThread;
class QTimer;

namespace Ui {
class FaceImportDlg;
}

class FaceImportDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceImportDlg(int libId, QWidget* parent);
    ~FaceImportDlg() override;

    bool IsIdle() const { return m_bIdle; }

signals:
    void download_template();
    // importing: an import runs; bRefresh: the library page reloads the shown members.
    void RefreshLater(bool importing, bool bRefresh = true);
    void SigStopImport();
    void import_file(int libId, const QString& path);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnShowImportMsg(const QString& text);
    void OnShowImportMsg(CFaceInfo* member, const QString& reason);
    // The count of failed rows the worker did not send: the table's last row.
    void OnUnlistedRows(qint64 count);
    void OnSetProgress(int percent);
    void OnCloseWindow() override;

private:
    // Appends waiting failed rows for a few milliseconds; then the event loop runs again.
    void AppendPendingRows();
    void DropPendingRows();
    // The final progress: the dialog turns idle.
    void FinishImport();

    Ui::FaceImportDlg* ui;
    FaceImportFailedModel* m_pFailed = nullptr;
    int m_nLibId;
    bool m_bIdle = true;
    QThread* m_pThread = nullptr;
    ImportBackground* m_pWorker = nullptr;
    // Failed rows not yet in the table (owned) with their reasons. The end of the import
    // and its message wait behind them, so the table is whole once idle.
    QVector<CFaceInfo*> m_pendingRows;
    QStringList m_pendingReasons;
    QTimer* m_pAppendTimer = nullptr;
    bool m_bEndPending = false;
    QStringList m_pendingMessages;
};
