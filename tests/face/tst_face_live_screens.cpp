// The live face tab with four playing panes and the snapshots the stand-in captured, on a
// real X server with the shipped style sheet, kept as a PNG for people to look at.
#include <QDir>
#include <QListWidget>
#include <QtTest>

#include "custom_list_widget_item.h"
#include "face_live_form.h"
#include "live_video_manager.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_face_live_form.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_face_live_screens {

class TstFaceLiveScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fourPanesAndSnapshots();

private:
    TestSite* m_site = nullptr;
};

void TstFaceLiveScreens::initTestCase()
{
    RegisterVideoTypes();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceLiveScreens::cleanupTestCase()
{
    CServiceManager::GetInstance()->SmartSubscribeClear();
    delete m_site;
}

void TstFaceLiveScreens::fourPanesAndSnapshots()
{
    FaceLiveForm form;
    form.resize(1400, 820);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ui->btnLayout04->click();
    const QList<CHN_ID> channels{MakeChnId(11, 1), MakeChnId(11, 2), MakeChnId(12, 1), MakeChnId(1, 1)};
    std::list<CHN_ID> group(channels.begin(), channels.end());
    emit form.ui->oGroup->play_group(group);
    QTRY_COMPARE_WITH_TIMEOUT(form.SubscribedChannels().size(), 4, kServiceWaitMs);
    const QVector<VideoPlay*> panes = form.ui->oVideoPlay->GetPanes();
    for (int i = 0; i < 4; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(panes.at(i)->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    const QString seen = VideoOnScreen(panes.at(0), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    // Ten captures of the four channels, a minute apart on the site's clock.
    SimControl::Freeze(true);
    int now = 0;
    CCommonUtil::GetCurTime(now);
    for (int i = 0; i < 10; ++i) {
        SimControl::SetNow(now + i * 60);
        QVERIFY(SimControl::InjectFaceCapture(channels.at(i % 4)) > 0);
    }
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(form.ui->listWidget->count(), 10, kServiceWaitMs);
    form.ui->listWidget->setCurrentRow(0);
    SettlePictures();
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_live_form"));
    QVERIFY(HasContent(shot));
    // The newest snapshot's icon is drawn in the list, the layout and close buttons show
    // their pictures, and the alarm area stays hidden.
    QListWidget* list = form.ui->listWidget;
    const QRect icon = list->visualItemRect(list->item(0));
    QVERIFY(list->viewport()->rect().contains(icon));
    const QRect global(list->viewport()->mapToGlobal(icon.topLeft()), icon.size());
    QVERIFY(HasContent(shot.copy(ShotRect(shot, &form, global))));
    QCOMPARE(FirstBlankButton(&form), QString());
    QVERIFY(form.ui->frameRecord->isHidden());
}

HALVERN_TEST_MAIN(TstFaceLiveScreens)
#include "tst_face_live_screens.moc"
} // namespace tst_face_live_screens
