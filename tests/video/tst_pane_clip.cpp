// The clip dialog a pane opens for its marked range, through the video area's hook.
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "pane_page_hooks.h"
#include "record_cut.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"

namespace tst_pane_clip {

namespace {
// Every expected channel in these tests compares with this value; the seen record starts at
// channel 0, so a dialog that was never read can't match it.
const CHN_ID kCamera = MakeChnId(1, 14);
}

class TstPaneClip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void nothingInstalledOpensNothing();
    void opensModalClipDialog();
    void clipButtonAndEntry();

private:
    std::unique_ptr<TestSite> m_site;
};

// Runs before each test. A failed check here makes Qt Test skip that test function, so the tests
// can count on a valid site and a login that returned 0.
void TstPaneClip::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPaneClip::cleanup()
{
    // The opener is shared by all panes and outlives a test, so an empty one is put back here.
    // Without it, nothingInstalledOpensNothing would depend on running before
    // opensModalClipDialog.
    PanePageHooks::InstallClipDialog(PanePageHooks::ClipOpener());
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneClip::nothingInstalledOpensNothing()
{
    VideoPlay pane(false, 0, 1);
    emit pane.GetPlaybackMgr()->record_cut(100, 200);
    QVERIFY(!QApplication::activeModalWidget());
}

void TstPaneClip::opensModalClipDialog()
{
    RecordCut::InstallPaneOpener();
    VideoPlay pane(false, 0, 1);
    pane.GetStatusBean()->status.lChnId = kCamera;
    struct Seen {
        bool modal = false;
        QWidget* parent = nullptr;
        QString title;
        CHN_ID chn = 0;
        int begin = 0, end = 0, src = -1, type = -1;
    } seen;
    // The emit below returns only after the dialog has closed, so the dialog has to be inspected
    // from inside its own event loop. A zero timer set beforehand fires there.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<RecordCut*>(QApplication::activeModalWidget());
        // With no dialog open, seen keeps its defaults and the check of seen.modal fails, instead
        // of a null pointer being used.
        if (!dlg)
            return;
        // Values are copied out because the dialog no longer exists when the checks run.
        seen.modal = dlg->isModal();
        seen.parent = dlg->parentWidget();
        seen.title = dlg->windowTitle();
        seen.chn = dlg->GetChannel();
        seen.begin = dlg->GetBegin();
        seen.end = dlg->GetEnd();
        seen.src = dlg->GetRecordSrc();
        seen.type = dlg->GetRecordType();
        // Ends the modal loop; without it the emit would not return and the test would hang.
        dlg->reject();
    });
    emit pane.GetPlaybackMgr()->record_cut(1000, 1600);
    QVERIFY(seen.modal);
    QCOMPARE(seen.parent, static_cast<QWidget*>(&pane));
    QCOMPARE(seen.title, QString("Clip"));
    QCOMPARE(seen.chn, kCamera);
    QCOMPARE(seen.begin, 1000);
    QCOMPARE(seen.end, 1600);
    QCOMPARE(seen.src, int(pane.GetPlaybackMgr()->GetPlaySrc()));
    QCOMPARE(seen.type, pane.GetPlaybackMgr()->GetRecordType());
    // Destroyed when it closed.
    QVERIFY(pane.findChildren<RecordCut*>().isEmpty());
}

void TstPaneClip::clipButtonAndEntry()
{
    // The second constructor argument, 4, is what comes back as the second argument of record_cut.
    VideoPlay pane(false, 4, 1);
    QSignalSpy cut(&pane, &VideoPlay::record_cut);
    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickCut", Q_ARG(bool, true)));
    // OnCut sends the opposite of the clipping flag: true gives false, then false gives true.
    // onClickCut passes on its own argument. The flag is set by hand because no clip is really
    // started.
    pane.GetStatusBean()->clipping = true;
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnCut"));
    pane.GetStatusBean()->clipping = false;
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnCut"));
    QCOMPARE(cut.count(), 3);
    QCOMPARE(cut[0], (QList<QVariant>{true, 4}));
    QCOMPARE(cut[1], (QList<QVariant>{false, 4}));
    QCOMPARE(cut[2], (QList<QVariant>{true, 4}));
}

HALVERN_TEST_MAIN(TstPaneClip)
#include "tst_pane_clip.moc"
} // namespace tst_pane_clip
