// The main window's "Recording Download" window as the shell builds it: the download
// channel tree installed before the status bar is built, the login dialog's signals
// wired, and a search and download of demo channels from the status-bar button.
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "custom_edit.h"
#include "device_panel.h"
#include "frame_fixture.h"
#include "frame_statue.h"
#include "login_dlg.h"
#include "multi_download_window.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_frame_multi_download {

class TstFrameMultiDownload : public QObject
{
    Q_OBJECT
private slots:
    void searchAndDownloadFromStatusBar();
};

void TstFrameMultiDownload::searchAndDownloadFromStatusBar()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    FrameStatue* bar = fx.frame->findChild<FrameStatue*>();
    QVERIFY(bar);
    MultiDownloadWindow* window = bar->GetMultiDownloadWindow();
    auto* tree = window->findChild<DevicePanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(tree && tree->inherits("MultiDownloadChnPanel"));

    auto* collect = window->findChild<QPushButton*>(QStringLiteral("btnCollect"));
    emit LoginDlg::GetInstance()->hide_collect(true);
    QVERIFY(!collect->isHidden());
    emit LoginDlg::GetInstance()->hide_collect(false);
    QVERIFY(collect->isHidden());

    QVERIFY(window->isHidden());
    bar->MultiDownloadButton()->click();
    QVERIFY(window->isVisible());

    // Two demo channels over the last hour, which the demo site has recorded.
    const int now = int(QDateTime::currentSecsSinceEpoch());
    const auto edits = window->findChildren<CustomDateTimeEdit*>();
    edits.at(0)->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
    edits.at(1)->setDateTime(QDateTime::fromSecsSinceEpoch(now));
    auto* model = qobject_cast<TreeModel*>(tree->findChild<TreeViewEx*>()->model());
    for (CHN_ID chn : {MakeChnId(1, 1), MakeChnId(1, 2)})
        QVERIFY(model->setData(model->FindIndex(QVariant(chn), 8), Qt::Checked, Qt::CheckStateRole));
    SimControl::ClearCalls();
    window->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QVERIFY(QTest::qWaitFor([window] { return !window->IsTaskRunning(); }, kServiceWaitMs));
    QCOMPARE(SimControl::CallsOf("AvSearchRecord").size(), size_t(2));

    window->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    window->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    const auto requests = SimControl::CallsOf("AvRecordStartDownload");
    QVERIFY2(!requests.empty(), qPrintable(fx.notices.join('\n')));
    for (const SimControl::Call& c : requests)
        QCOMPARE(c.result, 0);
    QVERIFY(window->isHidden());
    SimControl::EndDownloads();
    SimControl::FlushEvents(kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstFrameMultiDownload)
#include "tst_frame_multi_download.moc"
} // namespace tst_frame_multi_download
